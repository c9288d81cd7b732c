"""What the level scripts share: the lane games' level files, and the list of levels every game samples.

A lane level's text has one line a lane and one cell a row, cells separated by ';'.
"""

import os


def write_level_list(game, out, count):
    """Writes out/levels.yaml: the game's `count` levels, the last five repeating once all are played."""
    lines = ["type: LevelDataManager", "LevelSamplingMode: RepeatLastCount", "RepeatLevelsLastCount: 5",
             "LevelData:"] + [f"  - {game}/levels/level{i + 1:02d}.yaml" for i in range(count)]
    with open(os.path.join(out, "levels.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")


def write_lane_levels(game, out, texts, custom_data=None):
    """Writes texts[i] as out/levelNN.yaml, with custom_data[i] as the level's custom string when given, and
    then the level list."""
    os.makedirs(out, exist_ok=True)
    for index, text in enumerate(texts):
        with open(os.path.join(out, f"level{index + 1:02d}.yaml"), "w") as f:
            f.write(f"# {game.capitalize()} level {index + 1}, written by tools/make_{game}_levels.py\n")
            f.write("type: LevelDataSO_GenericRunnerLanes\n")
            f.write("LevelDataSerializable:\n")
            if custom_data is not None:
                f.write(f"  CustomDataStringList: [{custom_data[index]}]\n")
            f.write("  LevelDataAreaString: |\n")
            for line in text.splitlines():
                f.write(f"    {line}\n")
    write_level_list(game, out, len(texts))
