// LAME in constant bit rate, mono, with the Info/LAME tag rewritten into the first frame once
// the stream is complete (lame_mp3_tags_fid).
#include "mp3_encoder.hpp"

#include <lame/lame.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace kovra::voce {
namespace {

constexpr int kDecoderDelay = 529;  // samples every MP3 (layer III) decoder adds at the start
constexpr int kBitrateKbps = 64;
constexpr std::size_t kChunk = 8192;

struct LameClose {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& why) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  throw std::runtime_error("Nu pot scrie „" + path.string() + "”: " + why);
}

}  // namespace

EncodedAudio writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                      int frequency) {
  std::unique_ptr<lame_global_flags, LameClose> lame(lame_init());
  if (!lame) throw std::runtime_error("LAME nu pornește.");
  lame_set_in_samplerate(lame.get(), frequency);
  lame_set_out_samplerate(lame.get(), frequency);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), kBitrateKbps);
  lame_set_quality(lame.get(), 2);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME refuză setările audio.");

  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "w+b"));
  if (!file) throw std::runtime_error("Nu pot crea „" + path.string() + "”.");

  std::vector<unsigned char> out(kChunk * 5 / 4 + 7200);
  auto write = [&](int bytes) {
    if (bytes < 0) fail(path, "codarea MP3 a eșuat");
    if (std::fwrite(out.data(), 1, static_cast<std::size_t>(bytes), file.get()) !=
        static_cast<std::size_t>(bytes))
      fail(path, "discul a refuzat scrierea");
  };
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    const auto count = static_cast<int>(std::min(kChunk, samples.size() - at));
    // Mono: LAME reads only the left channel.
    write(lame_encode_buffer(lame.get(), samples.data() + at, nullptr, count, out.data(),
                             static_cast<int>(out.size())));
  }
  write(lame_encode_flush(lame.get(), out.data(), static_cast<int>(out.size())));
  lame_mp3_tags_fid(lame.get(), file.get());
  if (std::fflush(file.get()) != 0) fail(path, "discul a refuzat scrierea");

  return {lame_get_encoder_delay(lame.get()) + kDecoderDelay, samples.size()};
}

}  // namespace kovra::voce
