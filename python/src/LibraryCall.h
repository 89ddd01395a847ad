// Calls into the library from Python: one call at a time in the process (the
// library has one ship model), the GIL released while the library computes,
// library exceptions translated into the package's exception classes, and
// the library's message boxes delivered to Python.
#pragma once

#include <pybind11/pybind11.h>

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace tavo_python {

namespace py = pybind11;

// The mutex that serialises every use of the library's one model.
std::mutex& ModelMutex();

// Runs f with the GIL released and the model locked. A message box shown
// meanwhile reaches Python at once (the handler takes the GIL back); an
// exception that Python code raised in the handler is raised once f has
// returned. A call made from inside such a handler, while the model is
// locked by this thread, raises tavocalc.LibraryError instead of waiting for
// itself.
class LibraryCall {
 public:
  template <typename F>
  static auto Run(F&& f) -> decltype(f()) {
    using Result = decltype(f());
    Enter();
    std::optional<py::error_already_set> pending;  // raised by a message handler
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    {
      py::gil_scoped_release release;
      std::lock_guard<std::mutex> lock(ModelMutex());
      PendingSlot slot(&pending);
      try {
        if constexpr (std::is_void_v<Result>) {
          f();
          result.emplace(true);
        } else {
          result.emplace(f());
        }
      } catch (...) {
        failure = std::current_exception();
      }
    }
    Leave(failure, pending);
    if constexpr (!std::is_void_v<Result>) return std::move(*result);
  }

 private:
  // Where the message handler keeps the first Python exception raised while
  // the call runs; set and cleared with the model locked.
  class PendingSlot {
   public:
    explicit PendingSlot(std::optional<py::error_already_set>* slot);
    ~PendingSlot();
    PendingSlot(const PendingSlot&) = delete;
    PendingSlot& operator=(const PendingSlot&) = delete;
  };

  // Refuses a nested call; marks this thread as inside the library.
  static void Enter();
  // Clears the mark; raises the library's exception, else the Python
  // exception of a message handler, if any. Runs with the GIL held.
  static void Leave(const std::exception_ptr& failure, std::optional<py::error_already_set>& pending);
};

// Registers the package's exception classes in the module, their translation
// from the library's exceptions, and the library's message handler.
void RegisterErrorsAndMessages(py::module_& m);

// Re-registers the package's message handler with the library (after code
// that registered its own, such as the description front end).
void InstallMessageHandler();

// Delivers one message to Python (callback or warning); GIL held. A Python
// exception it raises propagates.
void DeliverMessage(const std::string& text);

}  // namespace tavo_python
