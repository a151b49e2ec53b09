#pragma once
// The programs' command lines (vorrel, vorrel-sim, vorrel-server) are read with CLI11; these
// helpers hold the rules they share. A number is read whole ("5x", "" and "1e3" are refused) and
// checked against its range; a value refused says what it wants ("--frames wants 1 to 100000");
// an option given twice takes its last value; `--name VALUE` and `--name=VALUE` are the same.
#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::cli {

// The whole text as a decimal integer from `min` to `max`.
bool WholeNumber(const std::string& text, long long min, long long max, long long& out);
// The whole text as a decimal number from `min` to `max` ("nan", "inf" and "2s" are refused).
bool Decimal(const std::string& text, double min, double max, double& out);

// A new command line for `program`. `usage` is the synopsis shown first by --help (one
// "usage: ..." line or more); the generated list of options follows it.
std::unique_ptr<CLI::App> NewApp(const std::string& program, const std::string& usage, const std::string& about);

// An option with one value, checked and kept by `take`, which returns false to refuse it: the
// error then reads "NAME wants WANTS".
CLI::Option* Checked(CLI::App& app, const std::string& name, const std::string& valueName, const std::string& help,
                     const std::string& wants, std::function<bool(const std::string&)> take);
// A whole number from `min` to `max`, handed to `set`.
CLI::Option* Number(CLI::App& app, const std::string& name, const std::string& help, long long min, long long max,
                    std::function<void(long long)> set);

// Reads `args` (the program's name left out). Returns "" when they were read, else the message;
// on --help, `help` gets the help text (of the subcommand asked about, if any).
std::string Parse(CLI::App& app, const std::vector<std::string>& args, std::string* help);

}  // namespace engine::cli
