// The frame reader on any stream, cut into reads of any size: it gives the same payloads however the stream is cut,
// and framing them again gives back the stream that they came from, up to an oversized length or an unfinished frame.
#include <cstdlib>
#include <vector>

#include "base/framing.h"

namespace {

struct Read {
    std::vector<std::string> m_payloads;
    bool m_oversized = false;
};

Read ReadAll(std::string_view stream, size_t chunk) {
    base::FrameReader reader;
    Read read;
    for (size_t at = 0; at < stream.size(); at += chunk) {
        reader.Feed(stream.substr(at, chunk));
        while (const auto payload = reader.Next()) read.m_payloads.push_back(payload->Bytes());
    }
    read.m_oversized = reader.Oversized();
    return read;
}

void Expect(bool holds, const char* what) {
    if (holds) return;
    fprintf(stderr, "the frame reader broke its promise: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte gives the size of the reads, the rest is the stream.
    const size_t chunk = data[0] % 16 + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Read whole = ReadAll(stream, std::max<size_t>(stream.size(), 1));
    const Read cut = ReadAll(stream, chunk);
    Expect(cut.m_payloads == whole.m_payloads, "the payloads depend on how the stream was cut");
    Expect(cut.m_oversized == whole.m_oversized, "an oversized length depends on how the stream was cut");

    std::string framed;
    for (const std::string& payload : whole.m_payloads) {
        Expect(payload.size() <= base::MAX_PAYLOAD, "a payload is larger than the limit");
        framed += base::Frame(base::NetData(payload));
    }
    Expect(stream.starts_with(framed), "framing the payloads again does not give the stream back");
    const std::string_view rest = stream.substr(framed.size());
    if (whole.m_oversized) {
        uint32_t length = 0;
        Expect(rest.size() >= sizeof length, "an oversized length was reported without a length");
        std::memcpy(&length, rest.data(), sizeof length);
        Expect(length > base::MAX_PAYLOAD, "a length within the limit was reported as oversized");
    } else if (rest.size() >= sizeof(uint32_t)) {
        uint32_t length = 0;
        std::memcpy(&length, rest.data(), sizeof length);
        Expect(rest.size() - sizeof length < length, "a whole frame was left unread");
    }
    return 0;
}
