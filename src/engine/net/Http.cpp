/*
 * Runs one GET on a libcurl multi handle, so that the transfer advances only inside poll. The
 * constructor sets the limits and attaches the easy handle; during poll, libcurl hands the
 * arriving bytes to Transfer::append, which collects them in the body. When libcurl reports the
 * end, poll moves the body out or gives the error text.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr long kStalledSeconds = 30;

}  // namespace

struct HttpGet::Transfer {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::size_t maxBytes = 0;
    std::string body;

    /// Taking fewer bytes than offered aborts the transfer.
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and
        // 90 bytes held, 10 more are taken, while 11 fail the transfer.
        if (count > transfer.maxBytes - transfer.body.size()) return 0;
        transfer.body.append(bytes, count);
        return count;
    }
};

HttpGet::HttpGet(const std::string& url, std::size_t maxBytes) : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy.get();
    if (!easy || !transfer_->multi) throw Error("cannot start a web request");
    transfer_->maxBytes = maxBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Under 1 byte a second for 30 seconds counts as stalled. No limit is set on the total time,
    // so a slow download that keeps moving may finish.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_multi_add_handle(transfer_->multi.get(), easy);
}

HttpGet::~HttpGet() {
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(transfer_->multi.get(), transfer_->easy.get());
}

std::optional<HttpResponse> HttpGet::poll() {
    int count = 0;
    curl_multi_perform(transfer_->multi.get(), &count);
    const CURLMsg* news = curl_multi_info_read(transfer_->multi.get(), &count);
    if (!news || news->msg != CURLMSG_DONE) return std::nullopt;
    // Only a failed transfer ends here. A 404 is a finished one and comes back with its status and
    // body.
    if (news->data.result != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(news->data.result)};

    long status = 0;
    curl_easy_getinfo(transfer_->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{.status = static_cast<int>(status), .body = std::move(transfer_->body)};
}

std::size_t HttpGet::bytesReceived() const {
    return transfer_->body.size();
}

}  // namespace ms
