// The menu's hint as each language words it, for the games that judge how it lays out on the screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/content.h"
#include "engine/ui/text.h"
#include "interface/localization/localization_data_manager.h"
#include "play/pointer_player.h"

namespace testing_support {

// Shows the menu's hint as the words of `key` in each language in turn, in that language's font, and hands it
// to `look` once it is laid out.
inline void ForEveryLanguageOfTheHint(
    PointerPlayer& pilot, const std::string& key,
    const std::function<void(engine::RichText&, const std::string&)>& look) {
    auto* data = pilot.World()->GetContent().Load<LocalizationDataManager>("common/localization.yaml");
    engine::Transform* hintAt = pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Menu/Hint");
    ASSERT_NE(hintAt, nullptr);
    engine::RichText& hint = *hintAt->GetGameObject().GetComponent<engine::RichText>();
    for (int i = 0; i < data->LanguageCount; ++i) {
        const auto& language = data->LanguageDataList[static_cast<size_t>(i)];
        hint.SetFontName(language.FontDataAssetList.front().FontAsset);
        hint.SetText(data->LoadLanguage(i).at(key));
        pilot.Frames(2);
        look(hint, language.LanguageID);
    }
}

}  // namespace testing_support
