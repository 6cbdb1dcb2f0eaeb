// One POST request to one of our web services: the full URL and its form fields in order.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

class HttpRequest {
 public:
  using FormData = std::pair<std::string, std::string>;

  explicit HttpRequest(std::string url) : mUrl(std::move(url)) {}

  void addFormData(std::string key, std::string value) {
    mWWWForm.emplace_back(std::move(key), std::move(value));
  }
  const std::string& getUrl() const { return mUrl; }
  const std::vector<FormData>& getFormDatas() const { return mWWWForm; }

 private:
  std::string mUrl;
  std::vector<FormData> mWWWForm;
};

// The raw reply: the HTTP status (0 when nothing came back) and the reply text; on a failure the
// transport's error text followed directly by whatever reply text arrived.
struct HttpResponse {
  long long code = 0;
  std::string body;
};

}  // namespace game
