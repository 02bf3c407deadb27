/*
 * Saves a sound buffer as an uncompressed WAV or a compressed Ogg Vorbis file. The WAV path
 * computes its sizes up front and writes the header and samples straight through. The Ogg path
 * sends the three header packets first, then feeds sample blocks to the encoder, whose packets are
 * gathered into pages and written as they fill. Both report failure by throwing.
 */
#include "writers.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

// Shifting fixes the low byte first, as WAV requires, whatever the host's byte order: 0x1234 is
// written as 34 12.
void put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Clamping before scaling makes loud samples saturate instead of wrapping to the opposite sign.
// Thus 1.5 gives 32767 and -1 gives -32767.
std::int16_t toPcm(double s) {
  return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
}

std::ofstream openForWriting(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  return out;
}

// Without flush, a page comes out only once enough packets have gathered; with it, whatever is
// waiting is forced out. The page points into the stream's own memory, so it is written before the
// next call.
void writePages(std::ofstream& out, ogg_stream_state& stream, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

// One submission may yield no blocks or several, so this loops until the encoder wants more input.
// Passing null to the analysis leaves the packets to the bitrate calls that follow.
void drain(std::ofstream& out, vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream) {
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      writePages(out, stream, false);
    }
  }
}

// Feeds the whole buffer in blocks, then the end of stream.
void encode(std::ofstream& out, const Buffer& buffer, vorbis_dsp_state& dsp, vorbis_block& block,
            ogg_stream_state& stream) {
  constexpr std::size_t kBlock = 4096;
  for (std::size_t done = 0; done < buffer.frames(); done += kBlock) {
    const std::size_t n = std::min(kBlock, buffer.frames() - done);
    // Vorbis lends one float array per channel; they must be filled before the count is confirmed
    // below.
    float** input = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (std::size_t c = 0; c < buffer.channelCount(); ++c)
      for (std::size_t i = 0; i < n; ++i) input[c][i] = static_cast<float>(buffer.channels[c][done + i]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain(out, dsp, block, stream);
  }
  // A count of zero marks the end of the stream and releases the samples the encoder still holds.
  // The final flush then writes the last, partly filled page.
  vorbis_analysis_wrote(&dsp, 0);
  drain(out, dsp, block, stream);
  writePages(out, stream, true);
}

}  // namespace

void writeWav(const std::string& path, const Buffer& buffer) {
  std::ofstream out = openForWriting(path);
  const auto channels = static_cast<std::uint16_t>(buffer.channelCount());
  // Two bytes per sample: 100 stereo frames take 400 bytes.
  const auto dataBytes = static_cast<std::uint32_t>(buffer.frames() * channels * 2);
  out.write("RIFF", 4);
  // The RIFF size omits its own first 8 bytes, leaving 4 for WAVE, 24 for the format chunk and 8
  // for the data header, plus the samples.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, kRate);
  put32(out, static_cast<std::uint32_t>(kRate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  // Samples are interleaved, one from each channel per frame, so the channels must be equally
  // long.
  for (std::size_t i = 0; i < buffer.frames(); ++i)
    for (const auto& ch : buffer.channels) put16(out, static_cast<std::uint16_t>(toPcm(ch[i])));
  // A failed write leaves the stream in a failed state, so one check covers the writes above.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void writeOgg(const std::string& path, const Buffer& buffer, float quality) {
  std::ofstream out = openForWriting(path);
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, static_cast<long>(buffer.channelCount()), kRate, quality) != 0)
    throw std::runtime_error("vorbis encoder setup failed for " + path);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x50A11E);
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushed so that audio starts on a fresh page, as Ogg Vorbis requires.
  writePages(out, stream, true);
  encode(out, buffer, dsp, block, stream);
  // Torn down in reverse order of setup; info goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundgen
