// Message boxes: handed to the handler the host registered, or written to
// standard error when there is none.
#include <TavoCalcAPI/Platform.h>

#include <cstdio>

namespace {

struct MessageHandler {
  TavoMessageHandler handler = nullptr;
  void* user = nullptr;
};

MessageHandler& CurrentHandler() {
  static MessageHandler current;
  return current;
}

}  // namespace

void TavoSetMessageHandler(TavoMessageHandler handler, void* user) {
  CurrentHandler() = handler != nullptr ? MessageHandler{handler, user} : MessageHandler{};
}

int AfxMessageBox(const std::wstring& text, unsigned int type, unsigned int /*helpId*/) {
  const MessageHandler& current = CurrentHandler();
  if (current.handler != nullptr) {
    current.handler(text.c_str(), type, current.user);
  } else {
    const std::string line = TavoText::WideToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  return 1;
}
