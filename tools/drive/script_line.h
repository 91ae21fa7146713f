// One line of a driver script, read word by word. Whatever does not suit throws UsageError.
#pragma once

#include <string>
#include <string_view>

class ScriptLine {
public:
    explicit ScriptLine(std::string_view text) : rest(text) {}

    // Nothing is left but blanks and a comment.
    bool AtEnd();
    // Up to the next blank, or whatever stands between double quotes.
    std::string Word();
    int Integer();
    double Number();
    // A number that is not negative.
    double Seconds();
    // All that is left, as it stands.
    std::string_view Rest();
    // For after the last argument.
    void End();

private:
    std::string_view rest;
};
