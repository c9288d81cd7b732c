// The player's language and region, as "pt_BR", and the languages the game can tell apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/serializer.h"

namespace engine {

enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Hindi,
    Malay,
};

ENUM_NAMES(SystemLanguage, Unknown, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
           Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
           Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
           Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
           Ukrainian, Vietnamese, Hindi, Malay)

// "pt_BR.UTF-8", "pt-br" and "pt_BR@euro" all give "pt_BR"; a script is dropped ("zh_Hant_TW" gives
// "zh_TW"); a bare language stays bare ("de"). "C",
// "POSIX" and empty give "".
std::string NormalizeLocale(std::string_view raw);

// The current world's locale: the one set for it, or the system's (SDL's preferred locale, else LC_ALL,
// LC_MESSAGES, LANG). Empty when nothing says.
std::string CurrentLocale();
// Sets the current world's locale (normalised); nullopt goes back to the system's.
void SetLocaleOverride(std::optional<std::string> locale);

std::string_view LanguageCode(std::string_view locale);  // "pt" of "pt_BR"
SystemLanguage LanguageOf(std::string_view locale);
SystemLanguage CurrentLanguage();

}  // namespace engine
