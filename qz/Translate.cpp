/*
 * Finds and fills in the texts people read: translate() asks Translation() for the installed
 * translator, or the built-in English one when the pointer is null, and WithArgs then puts in the
 * values.
 */
#include "Translate.h"

namespace zelk {

namespace {

const Translator English;
const Translator *installed = nullptr;

} // namespace

std::string Translator::Translated(const char *, const char *source, const char *, int n) const
{
    std::string text = source;
    // A negative n, the default, means the text has no count, so a "%n" in it stays.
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

std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::size_t size = text.size();
    for (const std::string_view arg : args)
        size += arg.size();
    std::string out;
    out.reserve(size);
    std::size_t from = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '9')
            continue;
        const std::size_t index = std::size_t(text[at + 1] - '1');
        // A marker without an argument stays as written, because from is not moved: with one
        // argument, "%2" gives index 1 and is passed over.
        if (index >= args.size())
            continue;
        out.append(text.substr(from, at - from));
        out += args.begin()[index];
        // For "%1 MiB", at becomes 1 and from 2, so the rest, " MiB", is copied from just behind
        // the marker.
        from = ++at + 1;
    }
    out.append(text.substr(from));
    return out;
}

} // namespace zelk
