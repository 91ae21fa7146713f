/*
 * Reads a script line from the front: each call cuts what it took off the stored view, so
 * arguments must be asked for in order, with End last. Word does the cutting; Integer and Number
 * parse its result, and Seconds builds on Number.
 */
#include "drive/script_line.h"

#include <utility>

#include "app/command_line.h"
#include "engine/base/format.h"

bool ScriptLine::AtEnd() {
    rest = Trim(rest);
    return rest.empty() || rest[0] == '#';
}

std::string ScriptLine::Word() {
    if (AtEnd()) throw UsageError("an argument is missing");
    const bool quoted = rest[0] == '"';
    if (quoted) rest.remove_prefix(1);
    const size_t end = rest.find_first_of(quoted ? "\"" : " \t");
    if (quoted && end == std::string_view::npos) throw UsageError("a quote is not closed");
    std::string word(rest.substr(0, end));
    // The extra character is the closing quote or the blank, which an unquoted word ending the
    // line lacks.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

int ScriptLine::Integer() {
    const std::string word = Word();
    if (const auto number = ParseInt(word)) return *number;
    throw UsageError(fmt::format("\"{}\" is not a whole number", word));
}

double ScriptLine::Number() {
    constexpr double kLargest = 1e10;
    const std::string word = Word();
    // A NaN would fail this comparison too, and throw.
    if (const auto number = ParseDouble(word); number && std::abs(*number) <= kLargest) return *number;
    throw UsageError(fmt::format("\"{}\" is not a number in range", word));
}

double ScriptLine::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw UsageError("a time cannot be negative");
    return seconds;
}

std::string_view ScriptLine::Rest() { return Trim(std::exchange(rest, {})); }

void ScriptLine::End() {
    if (!AtEnd()) throw UsageError(fmt::format("\"{}\" is one argument too many", Word()));
}
