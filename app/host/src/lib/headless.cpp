// `--invoke`: the start-up hook and one command, without a window; for scripts and tests.
#include "lib/headless.hpp"

#include "lib/command_table.hpp"
#include "lib/startup.hpp"

namespace kovra {

int runHeadless(Host& host, const CommandTable& table, const std::string& name,
                const std::string& argsJson, std::ostream& out, std::ostream& err) {
  if (const Status started = runStartupHook(host); !started) {
    err << kStartupFailedText << started.error() << '\n';
    return 1;
  }
  Json args = Json::parse(argsJson, nullptr, /*allow_exceptions=*/false);
  if (args.is_discarded()) {
    err << "invalid args: the arguments are not JSON\n";
    return 1;
  }
  const Outcome outcome = table.invoke(host, name, args);
  if (!outcome.isOk()) {
    err << outcome.error() << '\n';
    return 1;
  }
  out << outcome.value().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  return 0;
}

}  // namespace kovra
