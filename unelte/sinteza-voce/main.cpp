// kovra-sinteza-voce: the native half of the authors' voice tool (unelte/voce). Reads a clip's
// spoken text on standard input (paragraphs separated by a blank line), speaks it, writes the
// MP3 and prints on standard output, as JSON, where each word event of the engine falls:
//   {"frecventa": Hz, "esantioane": n, "intarziere": samples, "cuvinte": [{"pozitie", "esantion"}]}
// `pozitie` counts code points in the whole input text; mapping events to the scenario's words
// is the Node side's job, which knows how the scenario splits its words.
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "espeak_engine.hpp"
#include "mp3_encoder.hpp"

namespace {

constexpr const char* kUsage =
    "Folosire: kovra-sinteza-voce --iesire FISIER.mp3 [--viteza CUVINTE_PE_MINUT] "
    "[--pauza-paragraf SECUNDE] < text\n";

// A word event can fall in the silence before the word is heard (the closure of a "p" or "t",
// the tail of a sentence pause); subtitles and markers should follow the sound, so an event in
// silence moves to the first audible millisecond, at most 200 ms later.
constexpr int kAudible = 800;  // about 2.5 % of full scale

bool audibleAt(const std::vector<std::int16_t>& samples, std::size_t at, std::size_t window) {
  for (std::size_t i = at; i < std::min(samples.size(), at + window); ++i)
    if (samples[i] >= kAudible || samples[i] <= -kAudible) return true;
  return false;
}

std::size_t firstAudible(const std::vector<std::int16_t>& samples, std::size_t at, int frequency) {
  const auto ms = static_cast<std::size_t>(frequency / 1000);
  if (audibleAt(samples, at, 5 * ms)) return at;
  for (std::size_t step = at + ms; step < at + 200 * ms && step < samples.size(); step += ms)
    if (audibleAt(samples, step, ms)) return step;
  return at;
}

std::size_t codePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  return count;
}

struct Options {
  std::string iesire;
  int viteza = 150;
  double pauzaParagraf = 0.6;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) throw std::invalid_argument(kUsage);
    const std::string value = argv[++i];
    if (arg == "--iesire") {
      options.iesire = value;
    } else if (arg == "--viteza") {
      options.viteza = std::stoi(value);
    } else if (arg == "--pauza-paragraf") {
      options.pauzaParagraf = std::stod(value);
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  if (options.iesire.empty() || options.viteza < 80 || options.viteza > 450 ||
      options.pauzaParagraf < 0 || options.pauzaParagraf > 10)
    throw std::invalid_argument(kUsage);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  using kovra::voce::Speech;
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const std::exception&) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  try {
    auto engine = kovra::voce::openEspeak("ro", options.viteza);
    Speech all;
    nlohmann::json words = nlohmann::json::array();
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find("\n\n", start), text.size());
      const std::string_view paragraph = std::string_view(text).substr(start, end - start);
      if (!paragraph.empty()) {
        Speech spoken = engine->speak(paragraph);
        if (all.frecventa == 0) all.frecventa = spoken.frecventa;
        if (!all.esantioane.empty())
          all.esantioane.resize(all.esantioane.size() +
                                static_cast<std::size_t>(options.pauzaParagraf * all.frecventa));
        const std::size_t offsetSamples = all.esantioane.size();
        const std::size_t offsetChars = codePoints(std::string_view(text).substr(0, start));
        for (const auto& word : spoken.cuvinte)
          words.push_back(
              {{"pozitie", offsetChars + word.pozitie},
               {"esantion",
                offsetSamples + firstAudible(spoken.esantioane, word.esantion, spoken.frecventa)}});
        all.esantioane.insert(all.esantioane.end(), spoken.esantioane.begin(),
                              spoken.esantioane.end());
      }
      if (end == text.size()) break;
      start = end + 2;
    }
    if (all.esantioane.empty()) throw std::runtime_error("Textul de rostit e gol.");
    const auto encoded = kovra::voce::writeMp3(options.iesire, all.esantioane, all.frecventa);
    std::cout << nlohmann::json{{"frecventa", all.frecventa},
                                {"esantioane", encoded.esantioane},
                                {"intarziere", encoded.intarziere},
                                {"cuvinte", words}}
              << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
