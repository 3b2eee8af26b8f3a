#pragma once
// The translation of the texts a person reads, for the parts without Qt: a
// text is named by its English and asked for here, which gives it back as it
// is unless the program installed a translation. Such a text is marked for
// the translation tools by its call, translate(context, "English",
// disambiguation, n), with string literals, as QCoreApplication::translate
// is.

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelk {

class Translator {
public:
    virtual ~Translator() = default;

    // The text in the user's language, with "%n" filled in with n (n >= 0)
    // in the plural form for n. The English default returns the source.
    std::string translate(const char *context, const char *source, const char *disambiguation = nullptr,
                          int n = -1) const
    {
        return Translated(context, source, disambiguation, n);
    }

protected:
    virtual std::string Translated(const char *context, const char *source, const char *disambiguation, int n) const;
};

// The translator in force. InstallTranslator(nullptr) goes back to English;
// the caller keeps the translator alive while it is installed.
const Translator &Translation();
void InstallTranslator(const Translator *translator);

inline std::string translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1)
{
    return Translation().translate(context, source, disambiguation, n);
}

// The text with "%1" to "%9" replaced by the arguments in one pass, so that
// an argument holding "%2" stays as it is. The arguments are read, not
// copied: temporaries live until the text is made.
std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace zelk
