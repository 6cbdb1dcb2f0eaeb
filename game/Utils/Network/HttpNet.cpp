/*
 * Sends form POSTs without blocking, over one curl multi handle that is advanced once a frame.
 * post() starts a requestRoutine() on the ThreadLooper; the routine checks the URL, adds a
 * Transfer to the handle and calls step() each frame until its done flag is set. One step() serves
 * all requests in flight and finds each finished Transfer through curl's private pointer. The
 * routine then builds the response, logs it and runs the callback. Routines hold a plain pointer
 * to the HttpNet, which must outlive them.
 */
#include "game/Utils/Network/HttpNet.h"

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/HttpLogText.h"
#include "game/Utils/Network/NetworkFactory.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"

namespace game {

namespace {

// Zero or less means no override, and kTimeout applies.
std::atomic<long long> sTimeoutOverrideMs{0};

long long timeoutMs() {
  const long long t = sTimeoutOverrideMs.load();
  return t > 0 ? t : std::chrono::duration_cast<std::chrono::milliseconds>(HttpNet::kTimeout).count();
}

CURLM* multiOf(void* m) { return static_cast<CURLM*>(m); }

// Returns an empty host when the URL does not parse; *scheme is then left as it was.
std::string hostOf(const std::string& url, std::string* scheme) {
  std::string host;
  CURLU* u = curl_url();
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) *scheme = part;
    curl_free(part);
    part = nullptr;
    if (curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) host = part;
    curl_free(part);
  }
  curl_url_cleanup(u);
  return host;
}

bool isLoopback(const std::string& host) {
  // curl hands out an IPv6 host with its brackets, hence "[::1]".
  return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

// Names and values are percent-encoded, so an '&' or '=' inside them cannot be taken for a
// separator: a = "x y", b = "1" gives "a=x%20y&b=1".
std::string formBody(CURL* easy, const HttpRequest& request) {
  std::string body;
  for (const auto& [key, value] : request.getFormDatas()) {
    if (!body.empty()) body += '&';
    char* k = curl_easy_escape(easy, key.data(), static_cast<int>(key.size()));
    char* v = curl_easy_escape(easy, value.data(), static_cast<int>(value.size()));
    if (k) body += k;
    body += '=';
    if (v) body += v;
    curl_free(k);
    curl_free(v);
  }
  return body;
}

size_t appendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  // curl aborts the transfer with a write error if the returned count differs from the bytes it
  // handed over.
  return size * count;
}

// Keeps the last status line ("HTTP/1.1 500 Internal Server Error"): the error text of a reply
// with an error status.
size_t keepStatusLine(char* data, size_t size, size_t count, void* target) {
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    *static_cast<std::string*>(target) = std::string(line);
  }
  return size * count;
}

}  // namespace

// One request in flight; it leaves the multi handle when the routine ends or is dropped.
struct HttpNet::Transfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // curl keeps only a pointer to this text (CURLOPT_POSTFIELDS does not copy), so it must stay
  // unchanged as long as the easy handle is in use.
  std::string form;
  std::string reply;
  std::string statusLine;
  char error[CURL_ERROR_SIZE] = {};
  bool added = false;
  bool done = false;
  CURLcode result = CURLE_OK;

  Transfer(CURLM* m, const HttpRequest& request, bool plainHttp) : multi(m), easy(curl_easy_init()) {
    if (!easy) return;
    form = formBody(easy, request);
    curl_easy_setopt(easy, CURLOPT_URL, request.getUrl().c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, plainHttp ? "http" : "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs()));
    // This limit covers the whole transfer, connecting included, so the two timeouts do not add
    // up.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs()));
    // Keeps curl from using signals for its timeouts, which is needed in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl would add "Expect: 100-continue" to a large form and wait for the server's go.
    headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, keepStatusLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &statusLine);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    // step() gets from a finished easy handle back to this object by this pointer. The object must
    // therefore stay at its address, which is why copying is deleted.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // Stays false when no easy handle could be created or the multi handle refuses it;
    // requestRoutine() then answers at once instead of waiting.
    added = curl_multi_add_handle(multi, easy) == CURLM_OK;
  }
  ~Transfer() {
    if (easy) {
      // The easy handle must leave the multi handle before it is cleaned up. This also ends a
      // transfer still running when its routine is dropped.
      if (added) curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    // curl does not copy the header list, so it is freed only after the handle that uses it.
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  std::string transportError() const {
    std::string text = curl_easy_strerror(result);
    // The buffer starts zeroed and curl fills it only when it has details beyond the general text
    // for the result code.
    if (error[0]) text += std::string(": ") + error;
    return text;
  }
};

HttpNet::HttpNet() {
  static std::once_flag curlReady;
  // Global initialisation has to come before any other curl use, and running it once covers
  // several HttpNet objects.
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

HttpNet::~HttpNet() { curl_multi_cleanup(multiOf(multi_)); }

void HttpNet::setTimeoutForTests(std::chrono::milliseconds timeout) {
  sTimeoutOverrideMs.store(timeout.count());
}

// Returns the reason a URL may not be sent, or an empty string when it may.
std::string HttpNet::refusalOf(const std::string& url) {
  std::string scheme;
  const std::string host = hostOf(url, &scheme);
  if (host.empty()) return "invalid URL";
  if (scheme == "https") return {};
  if (scheme == "http" && isLoopback(host)) return {};
  return "refused: only https is sent (plain http only to a loopback host)";
}

std::shared_ptr<HttpTask> HttpNet::PostAsync(HttpRequest request) {
  auto task = std::make_shared<HttpTask>();
  // The callback shares ownership of the task, so the caller may drop its pointer before the reply
  // comes.
  post(std::move(request), [task](const HttpResponse& response) { task->complete(response); });
  return task;
}

void HttpNet::post(HttpRequest request, HttpCallback callback) {
  ThreadLooper* looper = ThreadLooper::get();
  if (!looper) {
    engine::Log::error("HttpNet: no ThreadLooper to run " + HttpLogText::maskSecrets(request.getUrl()));
    // Here the callback runs inside post() itself, before it returns, with code 0 as for any
    // request that got no reply.
    if (callback) callback(HttpResponse{0, "no main-thread looper"});
    return;
  }
  looper->startFrameRoutine(requestRoutine(this, std::move(request), std::move(callback)));
}

void HttpNet::step() {
  const engine::Runtime* runtime = engine::Runtime::currentOrNull();
  const int frame = runtime ? engine::Time::frameCount() : -1;
  // With several routines waiting, the first one to call in a frame does the work and the others
  // return here. The runtime is compared too, since another runtime can be at the same frame
  // number.
  if (frame == lastStepFrame_ && runtime == lastStepRuntime_) return;
  lastStepFrame_ = frame;
  lastStepRuntime_ = runtime;
  int running = 0;
  curl_multi_perform(multiOf(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (!transfer) continue;
    transfer->done = true;
    transfer->result = message->data.result;
  }
}

// The request and callback are taken by value because the coroutine lives on after post() has
// returned.
engine::Routine HttpNet::requestRoutine(HttpNet* net, HttpRequest request, HttpCallback callback) {
  const std::string& url = request.getUrl();
  // Account-service replies carry login tokens: none of their text reaches the log.
  const bool quietReply = url.rfind(NetworkFactory::authHost(), 0) == 0;
  std::string logText = "发送post请求:\n" + HttpLogText::maskSecrets(url) + "\n";
  HttpResponse response;
  std::string reply;
  bool failed = true;

  if (std::string refusal = refusalOf(url); !refusal.empty()) {
    response = {0, refusal};
  } else {
    std::string scheme;
    hostOf(url, &scheme);
    // Owned by the coroutine's frame, so dropping the routine destroys the transfer and takes it
    // off the multi handle.
    auto transfer = std::make_unique<Transfer>(multiOf(net->multi_), request, scheme == "http");
    if (!transfer->added) {
      response = {0, "cannot start the request"};
    } else {
      // Starts the request in this frame, unless another routine has already stepped; then it
      // starts with the next one.
      net->step();
      while (!transfer->done) {
        co_await engine::nextFrame();
        net->step();
      }
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      reply = std::move(transfer->reply);
      if (transfer->result != CURLE_OK) {
        // A transfer cut short has no reply, whatever headers came.
        response = {0, transfer->transportError() + reply};
      } else if (status >= 400) {
        // The body becomes, for example, "HTTP/1.1 500 Internal Server Error" followed directly by
        // the reply.
        response = {status, transfer->statusLine + reply};
      } else {
        // Every status below 400 lands here, so a 302 is logged as a normal reply, though
        // HttpJsonResponseBase::begin() still rejects all but 200.
        response = {status, reply};
        failed = false;
      }
    }
  }

  const std::string shownReply =
      quietReply ? "(" + std::to_string(reply.size()) + " bytes, not logged)" : HttpLogText::forLog(reply);
  const std::string status = std::to_string(response.code);
  if (failed) {
    // A failed response's body is the error text plus the reply, so cutting the reply's length off
    // the end leaves the error text. The reply is added separately as shownReply, which keeps the
    // quietReply rule in force.
    const std::string errorText = response.body.substr(0, response.body.size() - reply.size());
    logText += "\n请求返回:\ncode:" + status + "\nerror:" + HttpLogText::maskSecrets(errorText) +
               (reply.empty() ? "" : shownReply);
  } else {
    logText += "请求返回:\ncode:" + status + "\nbody:" + shownReply;
  }
  Log::input().info(logText);
  // The transfer has already been destroyed at this point, so the callback runs with this request
  // off the multi handle.
  if (callback) callback(response);
}

}  // namespace game
