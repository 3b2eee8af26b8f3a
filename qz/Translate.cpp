#include "Translate.h"

#include <vector>

namespace zelk {

namespace {

const Translator English;
const Translator *installed = nullptr;

} // namespace

std::string Translator::Translated(const char *, const char *source, const char *, int n) const
{
    std::string text = source;
    if (n < 0)
        return text;
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

const Translator &Translation()
{
    return installed ? *installed : English;
}

void InstallTranslator(const Translator *translator)
{
    installed = translator;
}

std::string WithArgs(const std::string &text, std::initializer_list<std::string> args)
{
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = std::size_t(text[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace zelk
