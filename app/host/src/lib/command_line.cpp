// The version line and the one-screen help, in Romanian, for users and course authors.
#include "lib/command_line.hpp"

#include <string_view>

#include "lib/app_identity.hpp"

namespace kovra {

namespace {

constexpr std::string_view kHelp =
    "Fizică pentru gimnaziu și olimpiadă: lecții, exerciții, recapitulări și concursuri.\n"
    "\n"
    "Folosire:\n"
    "  kovra                  deschide fereastra aplicației\n"
    "  kovra --invoke COMANDA ['ARGUMENTE-JSON']\n"
    "                         rulează o singură comandă, fără fereastră, și scrie rezultatul\n"
    "                         JSON; de exemplu: kovra --invoke lista_capitole\n"
    "  kovra --version        scrie versiunea\n"
    "  kovra --help           scrie acest text\n"
    "\n"
    "Variabile de mediu:\n"
    "  KOVRA_CONTINUT         folderul cursului, citit în locul celui instalat\n"
    "  GEMINI_API_KEY         cheia Google Gemini (are întâietate față de fișierul de chei)\n"
    "  GROQ_API_KEY           cheia Groq (are întâietate față de fișierul de chei)\n"
    "  XDG_DATA_HOME          unde stă folderul de date ro.kovra (implicit ~/.local/share)\n"
    "\n"
    "Progresul se păstrează în progres.db, iar cheile în .env, în folderul de date.\n"
    "Un autor își verifică folderul de curs cu:\n"
    "  KOVRA_CONTINUT=/cale/spre/curs kovra --invoke lista_capitole\n";

void writeVersion(std::ostream& out) {
  out << "Kovra " << kAppVersionMajor << '.' << kAppVersionMinor << '.' << kAppVersionPatch << '\n';
}

}  // namespace

std::optional<int> answerInformationFlag(int argc, const char* const* argv, std::ostream& out) {
  if (argc != 2) return std::nullopt;
  const std::string_view flag = argv[1];
  if (flag == "--version") {
    writeVersion(out);
    return 0;
  }
  if (flag == "--help" || flag == "-h") {
    writeVersion(out);
    out << kHelp;
    return 0;
  }
  return std::nullopt;
}

}  // namespace kovra
