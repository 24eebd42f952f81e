#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace ms {

struct HttpResponse {
    int status = 0;  ///< 0 when the transfer failed; `error` then says why.
    std::string body;
    std::string error;

    bool ok() const { return status >= 200 && status <= 206; }
};

/// One GET over http or https, which never blocks: poll it each frame. Destroying it cancels it.
class HttpGet {
public:
    /// A longer body than `maxBytes` fails the transfer.
    HttpGet(const std::string& url, std::size_t maxBytes);
    ~HttpGet();

    /// The response, once, when the transfer has ended.
    std::optional<HttpResponse> poll();
    std::size_t bytesReceived() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace ms
