/*
 * Picks the regular and bold faces once, when the service is made. A font file in the content
 * serves for both; otherwise fontconfig ranks the installed fonts against each wish, and the first
 * that covers Chinese is opened. The wished family is thus a preference, not a requirement.
 */
#include "platform/text/fonts.h"

#include <fontconfig/fontconfig.h>

#include "base/script_error.h"
#include "platform/engine.h"
#include "platform/text/font.h"

namespace platform {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Two sample characters, one traditional and one simplified, stand for the whole script. The set
// belongs to the pattern and must not be freed here.
bool CoversChinese(FcPattern* font) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, U'鼎') && FcCharSetHasChar(characters, U'战');
}

std::shared_ptr<Font> OpenSystemFont(FcConfig* system, const char* wish) {
    const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wish)), FcPatternDestroy);
    // Both substitutions must precede the sort, which expects a completed pattern.
    FcConfigSubstitute(system, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet> fonts(FcFontSort(system, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        if (!CoversChinese(font) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        int index = 0;
        // A collection file holds several faces; index 0 stands when the pattern names none.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return std::make_shared<Font>(reinterpret_cast<const char*>(file), index);
    }
    base::Raise("no font with Chinese characters was found: install the package fonts-lxgw-wenkai");
}

}  // namespace

Fonts::Fonts() {
    if (const auto file = Engine::Current().Content().Find("font/user.ttf")) {
        // Both share one Font, so bold text gets no heavier face from here.
        m_regular = m_bold = std::make_shared<Font>(*file);
    } else {
        // Must outlive both searches; the opened fonts no longer need it.
        const Owned<FcConfig> system(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        m_regular = OpenSystemFont(system.get(), "LXGW WenKai:regular:lang=zh-cn");
        m_bold = OpenSystemFont(system.get(), "LXGW WenKai:bold:lang=zh-cn");
    }
}

}  // namespace platform
