// Romanian texts for the error numbers file work meets on Linux, and paths made printable.
#include "platform/system_text.hpp"

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace kovra {

std::string systemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return "nu există";
    case EACCES:
    case EPERM:
      return "nu am voie să-l accesez";
    case EISDIR:
      return "este un folder, nu un fișier";
    case ENOTDIR:
      return "o parte a căii nu este un folder";
    case EEXIST:
      return "există deja";
    case ENOSPC:
    case EDQUOT:
      return "nu mai este loc pe disc";
    case EROFS:
      return "discul se poate doar citi";
    case ENAMETOOLONG:
      return "numele este prea lung";
    case ELOOP:
      return "prea multe legături simbolice în cale";
    case EMFILE:
    case ENFILE:
      return "sunt deschise prea multe fișiere";
    case EIO:
      return "eroare de citire sau scriere pe disc";
    case ENXIO:
    case ENODEV:
      return "dispozitivul nu este disponibil";
    case EBUSY:
    case ETXTBSY:
      return "este folosit de alt program";
    default:
      return "eroare de sistem " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

std::string displayPath(const std::filesystem::path& path) {
  const std::string& native = path.native();
  const std::unique_ptr<gchar, decltype(&g_free)> valid(
      g_utf8_make_valid(native.data(), static_cast<gssize>(native.size())), g_free);
  return valid.get();
}

std::string fileError(const std::filesystem::path& path, const std::string& reason) {
  return displayPath(path) + ": " + reason;
}

}  // namespace kovra
