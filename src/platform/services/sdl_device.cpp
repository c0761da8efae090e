/*
 * Carries out Device requests through SDL: opening links, naming the preferred language and
 * filling the clipboard. A link without a scheme counts as a page under the asset folder and
 * passes through fileAddress first. A failed link or copy is logged, not thrown, so the caller
 * goes on.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <cctype>

#include "platform/services/device.hpp"
#include "platform/support/log.hpp"

namespace platform {
namespace {

std::string fileAddress(const std::filesystem::path& file) {
  constexpr std::string_view kPlainMarks = "/-._~";
  std::string address = "file://";
  for (const char c : std::filesystem::absolute(file).string()) {
    // Character tests are undefined for negative values, so the byte is made unsigned first. Bytes
    // that are not plain become percent codes: a space turns into %20.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(byte) != 0 || kPlainMarks.find(c) != std::string_view::npos;
    address += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return address;
}

class SdlDevice final : public Device {
 public:
  explicit SdlDevice(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

  void openLink(const std::string& link) override {
    const bool isAddress = link.find("://") != std::string::npos;
    const std::string address = isAddress ? link : fileAddress(assetDir_ / link);
    if (SDL_OpenURL(address.c_str()) != 0) {
      logInfo(fmt::format("could not open {}: {}", address, SDL_GetError()));
    }
  }

  std::string systemLanguage() const override {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(),
                                                                     &SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list also gives "en".
    return preferred && preferred->language != nullptr ? preferred->language : "en";
  }

  void copyToClipboard(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
      logInfo(fmt::format("could not copy to the clipboard: {}", SDL_GetError()));
    }
  }

 private:
  std::filesystem::path assetDir_;
};

}  // namespace

std::unique_ptr<Device> makeSdlDevice(const std::filesystem::path& assetDir) {
  return std::make_unique<SdlDevice>(assetDir);
}

}  // namespace platform
