/*
 * Each registering call hands CLI11 a reference to the caller's own variable, and Parse later
 * fills those variables from the arguments. Registration therefore comes before Parse, and the
 * variables must live until it returns. One whose option is not given keeps the value it already
 * had.
 */
#include "app/argument_parser.h"

#include <CLI/CLI.hpp>

ArgumentParser::ArgumentParser(const std::string& description, const std::string& version)
    : app(std::make_unique<CLI::App>(description)) {
    app->set_version_flag("--version", version);
}

// Defaulted here, not in the header, because deleting the unique_ptr's CLI::App needs the complete
// type.
ArgumentParser::~ArgumentParser() = default;

void ArgumentParser::Option(const std::string& name, std::string& into, const std::string& help) {
    app->add_option(name, into, help)->capture_default_str();
}

void ArgumentParser::ExistingFile(const std::string& name, std::string& into, const std::string& help) {
    app->add_option(name, into, help)->check(CLI::ExistingFile);
}

void ArgumentParser::Option(const std::string& name, int64_t& into, const std::string& help) {
    app->add_option(name, into, help);
}

void ArgumentParser::Option(const std::string& name, std::optional<int64_t>& into, const std::string& help,
                            int64_t lowest, int64_t highest) {
    app->add_option(name, into, help)->check(CLI::Range(lowest, highest));
}

void ArgumentParser::Flag(const std::string& name, bool& into, const std::string& help) {
    app->add_flag(name, into, help);
}

void ArgumentParser::Required(const std::string& name, std::string& into, const std::string& help) {
    app->add_option(name, into, help)->required();
}

bool ArgumentParser::Parse(int argc, char** argv) {
    try {
        app->parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so this handler must stay first, or asking for help
        // would end as a UsageError.
        app->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
}
