// Message boxes shown while a bay is evaluated on a worker thread are held
// back and delivered later, one at a time and in bay order, on the thread that
// asked for the evaluation.
#pragma once

#include <string>
#include <vector>

namespace TavoCalc {

// A message box held back: its text and box type.
struct HeldMessage {
  std::wstring text;
  unsigned int type = 0;
};

// While it lives, the message boxes shown on the constructing thread are
// appended to sink instead of being delivered. Captures nest: the innermost
// one collects.
class MessageCapture {
 public:
  explicit MessageCapture(std::vector<HeldMessage>& sink);
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

 private:
  std::vector<HeldMessage>* m_previous;
};

// Delivers a held message to the host's handler (or standard error) as
// AfxMessageBox does; while the handler runs, TavoMessageBay() returns bay.
void DeliverHeldMessage(const HeldMessage& message, int bay);

}  // namespace TavoCalc
