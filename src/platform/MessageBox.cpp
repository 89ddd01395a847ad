// Message boxes: handed to the handler the host registered, or written to
// standard error when there is none. One message is delivered at a time: a
// box shown on one thread while another thread's box is being delivered
// waits until that delivery has returned.
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Threads.h>

#include <cstdio>
#include <mutex>

#include "platform/Messages.h"

namespace {

struct MessageHandler {
  TavoMessageHandler handler = nullptr;
  void* user = nullptr;
};

// Guards the handler and every delivery. Recursive, so that a handler may show
// a message or register another handler itself.
std::recursive_mutex& DeliveryMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

MessageHandler& CurrentHandler() {
  static MessageHandler current;
  return current;
}

// The collector of this thread's message boxes, null when they are delivered.
thread_local std::vector<TavoCalc::HeldMessage>* t_capture = nullptr;
// The bay of the held message being delivered on this thread, -1 otherwise.
thread_local int t_messageBay = -1;

void Deliver(const std::wstring& text, unsigned int type) {
  const std::lock_guard<std::recursive_mutex> lock(DeliveryMutex());
  const MessageHandler current = CurrentHandler();
  if (current.handler != nullptr) {
    current.handler(text.c_str(), type, current.user);
  } else {
    const std::string line = TavoText::WideToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
}

}  // namespace

void TavoSetMessageHandler(TavoMessageHandler handler, void* user) {
  const std::lock_guard<std::recursive_mutex> lock(DeliveryMutex());
  CurrentHandler() = handler != nullptr ? MessageHandler{handler, user} : MessageHandler{};
}

int TavoMessageBay() { return t_messageBay; }

int AfxMessageBox(const std::wstring& text, unsigned int type, unsigned int /*helpId*/) {
  if (t_capture != nullptr) {
    t_capture->push_back(TavoCalc::HeldMessage{text, type});
  } else {
    Deliver(text, type);
  }
  return 1;
}

namespace TavoCalc {

MessageCapture::MessageCapture(std::vector<HeldMessage>& sink) : m_previous(t_capture) { t_capture = &sink; }

MessageCapture::~MessageCapture() { t_capture = m_previous; }

void DeliverHeldMessage(const HeldMessage& message, int bay) {
  struct BayScope {
    int previous;
    explicit BayScope(int bay) : previous(t_messageBay) { t_messageBay = bay; }
    ~BayScope() { t_messageBay = previous; }
  } scope(bay);
  Deliver(message.text, message.type);
}

}  // namespace TavoCalc
