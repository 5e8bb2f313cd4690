#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Collects what is written to a standard stream while it lives, then puts the stream back.
class CapturedStream {
public:
    explicit CapturedStream(std::ostream& stream) : stream_(stream), original_(stream.rdbuf(text_.rdbuf())) {}
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    ~CapturedStream() { stream_.rdbuf(original_); }

    std::string text() const { return text_.str(); }

private:
    std::ostream& stream_;
    std::ostringstream text_;
    std::streambuf* original_;
};
