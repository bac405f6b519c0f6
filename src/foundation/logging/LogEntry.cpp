/*
 * Builds the call site of a log line from a raw function signature and a source path. From
 * replaces null input with empty text, lets MemberName cut the bare function name out of the
 * signature, and strips the folders from the path.
 */
#include "foundation/logging/LogEntry.h"

#include <string_view>

namespace Korvid {

namespace {

/// "void Korvid::(anonymous namespace)::Box<void (int)>::Load(int)::(anonymous class)::operator()() const" is in
/// "Load": the last name before the first parameter list that lies outside template arguments.
std::string_view MemberName(std::string_view signature) {
    std::size_t start = 0;
    int templateDepth = 0;
    std::size_t end = std::string_view::npos;
    for (std::size_t index = 0; index < signature.size(); ++index) {
        const char character = signature[index];
        if (character == '<') {
            if (templateDepth++ == 0)
                end = index;
        } else if (character == '>' && templateDepth > 0) {
            --templateDepth;
        } else if (templateDepth > 0) {
            // Colons, spaces and parentheses inside template arguments are skipped, so the "(" in
            // "Box<void (int)>" does not end the search.
            continue;
        } else if (character == '(' && index > start) {
            return signature.substr(start, std::min(end, index) - start);
        } else if (std::string_view(": *&").find(character) != std::string_view::npos) {
            // A separator begins a new candidate name and discards the template start found in the
            // old one.
            start = index + 1;
            end = std::string_view::npos;
        }
    }
    return signature.substr(start);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

LogCallSite LogCallSite::From(const char* signature, const char* path, int line) {
    const std::string_view file = path ? path : "";
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // path.
    return {Text(MemberName(signature ? signature : "")), Text(file.substr(file.find_last_of("/\\") + 1)), line};
}

} // namespace Korvid
