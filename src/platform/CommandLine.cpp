/*
 * Wraps CLI11 so that the programs share one way of checking values and wording errors. NewApp
 * makes the parser, Number and Checked add options to it, and Parse then runs it. Number builds on
 * Checked and WholeNumber; a refused value becomes a CLI11 exception that Parse turns into its
 * returned message.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine::cli {
namespace {

// The program's own synopsis in place of CLI11's one-line "Usage:"; subcommands keep theirs.
class Formatter : public CLI::Formatter {
 public:
  explicit Formatter(std::string usage) : m_Usage(std::move(usage)) {}
  std::string make_usage(const CLI::App* app, std::string name) const override {
    if (app->get_parent() == nullptr) return m_Usage + "\n";
    return CLI::Formatter::make_usage(app, std::move(name));
  }

 private:
  std::string m_Usage;
};

}  // namespace

bool WholeNumber(const std::string& text, long long min, long long max, long long& out) {
  // strtoll skips leading white space, so " 5" would pass without this test, and an empty text
  // would read as 0.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  // strtoll reports overflow through errno but never clears it, so an older error would refuse a
  // good number.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

bool Decimal(const std::string& text, double min, double max, double& out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  // Overflow needs no errno test here: "1e999" becomes infinity, which fails against a finite max.
  const double v = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !(v >= min && v <= max)) return false;  // NaN fails both comparisons
  out = v;
  return true;
}

std::unique_ptr<CLI::App> NewApp(const std::string& program, const std::string& usage, const std::string& about) {
  auto app = std::make_unique<CLI::App>(about, program);
  app->formatter(std::make_shared<Formatter>(usage));
  // Options copy these defaults when they are added, so this must come before the first one.
  app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app->set_help_flag("-h,--help", "print this help and stop");
  app->get_formatter()->column_width(34);
  return app;
}

CLI::Option* Checked(CLI::App& app, const std::string& name, const std::string& valueName, const std::string& help,
                     const std::string& wants, std::function<bool(const std::string&)> take) {
  // The callback runs later, inside Parse, so it holds its own copies of the name, the wording and
  // `take`.
  auto* option = app.add_option_function<std::string>(
      name,
      [name, wants, take](const std::string& value) {
        if (!take(value)) throw CLI::ValidationError(name + " wants " + wants);
      },
      help);
  return option->type_name(valueName);
}

CLI::Option* Number(CLI::App& app, const std::string& name, const std::string& help, long long min, long long max,
                    std::function<void(long long)> set) {
  const std::string range = std::to_string(min) + " to " + std::to_string(max);
  return Checked(app, name, "N", help, range, [=](const std::string& text) {
    long long n = 0;
    if (!WholeNumber(text, min, max, n)) return false;
    set(n);
    return true;
  });
}

std::string Parse(CLI::App& app, const std::vector<std::string>& args, std::string* help) {
  // CLI11 reads "--name=" as "--name" and would take the next argument as its value.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    // "--frames=" is refused, while "--name=a=" passes because its first "=" is not its last
    // character.
    if (arg.size() > 3 && arg.rfind("--", 0) == 0 && arg.find('=') == arg.size() - 1)
      return arg.substr(0, arg.size() - 1) + " needs a value";
  }
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads the vector from its end
  try {
    // CLI11's help request is a Success, which is itself a ParseError, so this handler must come
    // first or --help would be returned as an error.
    app.parse(reversed);
  } catch (const CLI::Success&) {
    if (help) *help = app.help();
    return "";
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  return "";
}

}  // namespace engine::cli
