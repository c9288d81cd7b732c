/*
 * Finds the player's locale and maps it to one of the languages the game knows. Every source,
 * whether an override, SDL or an environment variable, goes through NormalizeLocale, so callers of
 * CurrentLocale meet a single form. The override is kept in the current world's statics, and the
 * system is asked again on each call while none is set.
 */
#include "engine/device/locale.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/object/world_base.h"
#include "engine/reflect/type.h"

namespace engine {

namespace {

struct LocaleStatics {
    std::optional<std::string> forced;
};

// Digits pass too, so a numeric region such as the 419 of "es_419" is kept. An empty string fails,
// which is how NormalizeLocale notices a missing language or region.
bool Letters(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::string SystemLocale() {
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        // Copied into a string of its own because the list, with the text it points to, is freed
        // before the result is used.
        std::string found;
        if (preferred[0].language) {
            found = preferred[0].language;
            if (preferred[0].country) found += std::string("_") + preferred[0].country;
        }
        SDL_free(preferred);
        if (!NormalizeLocale(found).empty()) return NormalizeLocale(found);
    }
    // A variable that normalises to nothing is passed over like an unset one: with LC_ALL=C and
    // LANG=pt_BR.UTF-8 the answer is "pt_BR".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && !NormalizeLocale(value).empty()) return NormalizeLocale(value);
    }
    return {};
}

}  // namespace

std::string NormalizeLocale(std::string_view raw) {
    // Cuts the encoding or modifier at whichever mark comes first. With neither, both searches
    // give npos and the whole text stays.
    raw = raw.substr(0, std::min(raw.find('.'), raw.find('@')));
    if (raw == "C" || raw == "POSIX") return {};
    const size_t cut = raw.find_first_of("_-");
    std::string language(raw.substr(0, cut));
    // Language codes have two or three letters; anything longer is refused outright rather than
    // shortened.
    if (!Letters(language) || language.size() > 3) return {};
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (cut == std::string_view::npos) return language;
    // A four-letter part names a script ("zh_Hant_TW"); the region is the part after it.
    std::string_view rest = raw.substr(cut + 1);
    std::string region;
    // Takes the first part that is neither empty nor four characters long. For "zh_Hant_TW" the
    // rest is "Hant_TW", "Hant" is skipped and "TW" is taken; for "zh_Hant" nothing is left, so
    // the result is "zh".
    while (!rest.empty() && region.empty()) {
        const size_t next = rest.find_first_of("_-");
        const std::string_view part = rest.substr(0, next);
        if (part.size() != 4) region = part;
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    if (!Letters(region)) return language;
    std::transform(region.begin(), region.end(), region.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return language + "_" + region;
}

std::string CurrentLocale() {
    const auto& forced = WorldBase::Current().Statics<LocaleStatics>().forced;
    return forced ? *forced : SystemLocale();
}

// An override that normalises to nothing still counts as set: CurrentLocale then returns an empty
// string and does not ask the system.
void SetLocaleOverride(std::optional<std::string> locale) {
    if (locale) locale = NormalizeLocale(*locale);
    WorldBase::Current().Statics<LocaleStatics>().forced = std::move(locale);
}

// The result is a view into the argument, so the string behind it must outlive it. Without an
// underscore the whole text is returned.
std::string_view LanguageCode(std::string_view locale) { return locale.substr(0, locale.find('_')); }

SystemLanguage LanguageOf(std::string_view locale) {
    // Several codes may share a language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian, and both written forms of Norwegian count as one.
    static const std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
        {"hi", SystemLanguage::Hindi},         {"ms", SystemLanguage::Malay},
    };
    // Held in a named variable because `code` points into it during the search. An unusable locale
    // leaves an empty code, which matches no entry and ends as Unknown.
    const std::string normal = NormalizeLocale(locale);
    const std::string_view code = LanguageCode(normal);
    for (const auto& [name, language] : kCodes) {
        if (name == code) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage CurrentLanguage() { return LanguageOf(CurrentLocale()); }

}  // namespace engine
