// A language's text file, read with delimiters, comment marks and tokens chosen by the fuzzer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "fuzz_world.h"
#include "interface/localization/localization_data_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the rest, since a world for every input would slow the
    // fuzzing down.
    static fuzzing::FuzzWorld world;
    FuzzedDataProvider input(data, size);
    LocalizationDataManager manager;
    manager.ResourcesFolderPrefix = "languages/";
    manager.LanguageDataList.push_back({.LanguageID = "xx", .RootFolderLocation = "xx"});
    manager.ContentDelimiter.clear();
    // From none to three delimiters, any of which may be empty. The list is cleared first so that
    // no default remains among them.
    for (int n = input.ConsumeIntegralInRange<int>(0, 3); n > 0; --n)
        manager.ContentDelimiter.push_back(input.ConsumeRandomLengthString(4));
    manager.CommentCharacter = input.ConsumeRandomLengthString(2);
    manager.NewlineToken = input.ConsumeRandomLengthString(8);
    manager.KeyToken = input.ConsumeRandomLengthString(4);
    // Takes all the bytes that are left, so it has to come after the settings, and before the load
    // that reads the file.
    world.WriteFile("languages/xx/texts.txt", input.ConsumeRemainingBytesAsString());
    manager.Initialize();
    manager.LoadLanguage(0);
    return 0;
}
