#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What the game asks of the machine it runs on.
class Device {
 public:
  virtual ~Device() = default;

  // Opens a web address, or a page among the assets by its path.
  virtual void openLink(const std::string& link) = 0;

  // A two-letter code, such as "ko", "en" or "ja".
  virtual std::string systemLanguage() const = 0;

  virtual void copyToClipboard(const std::string& text) = 0;

  // The main loop ends after the present frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

std::unique_ptr<Device> makeSdlDevice(const std::filesystem::path& assetDir);

// For runs without a window: it only notes what it was asked.
class RecordingDevice final : public Device {
 public:
  explicit RecordingDevice(std::string language = "en") : language_(std::move(language)) {}

  void openLink(const std::string& link) override { openedLinks_.push_back(link); }
  std::string systemLanguage() const override { return language_; }
  void copyToClipboard(const std::string& text) override { clipboard_ = text; }

  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  const std::string& clipboard() const { return clipboard_; }

 private:
  std::string language_;
  std::vector<std::string> openedLinks_;
  std::string clipboard_;
};

}  // namespace platform
