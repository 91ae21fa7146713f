// The command-line library behind a narrow door. Its headers take seconds to compile, so only
// argument_parser.cpp sees them, and the command line itself builds as quickly as any other file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

// A mistake in what the user gave us, as opposed to a failure of the game.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentParser {
public:
    ArgumentParser(const std::string& description, const std::string& version);
    ArgumentParser(const ArgumentParser&) = delete;
    ~ArgumentParser();

    // The help shows a text's default.
    void Option(const std::string& name, std::string& into, const std::string& help);
    void ExistingFile(const std::string& name, std::string& into, const std::string& help);
    void Option(const std::string& name, int64_t& into, const std::string& help);
    void Option(const std::string& name, std::optional<int64_t>& into, const std::string& help, int64_t lowest,
                int64_t highest);
    void Flag(const std::string& name, bool& into, const std::string& help);
    void Required(const std::string& name, std::string& into, const std::string& help);

    // False when the help or the version has been printed instead. Anything amiss throws UsageError.
    bool Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> app;
};
