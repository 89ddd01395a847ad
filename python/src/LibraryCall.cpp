/*
 * Guards the passage between Python and the library's single model and carries errors and messages
 * back across it. A call passes Enter, runs under the model mutex without the GIL, and ends in
 * Leave, which raises whatever went wrong. A message arriving meanwhile enters OnMessage, which
 * takes the GIL and hands the text to the callback or to Python's warnings; an exception from
 * there waits in the pending slot until the library has returned. RegisterErrorsAndMessages has to
 * run before the first call, since the translator and the warnings use the classes it creates.
 */
#include "LibraryCall.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <stdexcept>

#include "Session.h"
#include "ShipParser.h"

namespace tavo_python {

namespace {

// Kept per thread, so a nested call on the same thread is recognised while a call from another
// thread simply waits for the mutex.
thread_local bool t_insideLibrary = false;

// The slot of the call in progress (the model mutex is held meanwhile).
std::optional<py::error_already_set>* g_pending = nullptr;

// The package's exception classes and the user's message callback. They live
// as long as the process: they are never destroyed, so nothing touches Python
// objects after the interpreter has gone.
struct PythonState {
  // These handles own nothing and are null until RegisterErrorsAndMessages fills them.
  py::handle error;
  py::handle invalidArgument;
  py::handle numericError;
  py::handle descriptionError;
  py::handle libraryError;
  py::handle libraryMessage;
  py::object callback = py::none();
};

// Built on first use and not at load time, because py::none() needs a running interpreter and the
// GIL.
PythonState& State() {
  static auto* state = new PythonState();
  return *state;
}

// Called by the library in the middle of a computation. Python exceptions are caught here so that
// they do not unwind through library code.
void OnMessage(const wchar_t* text, unsigned int /*type*/, void* /*user*/) {
  const std::string utf8 = TavoText::WideToUtf8(text ? std::wstring(text) : std::wstring());
  py::gil_scoped_acquire gil;
  // Once an exception is waiting, later messages of the same call are dropped, not delivered.
  if (g_pending && g_pending->has_value()) return;  // the first exception is raised
  try {
    DeliverMessage(utf8);
  } catch (py::error_already_set& e) {
    if (g_pending) {
      g_pending->emplace(std::move(e));
    } else {
      // Without a call in progress there is nobody to raise to, so Python's unraisable hook
      // reports the exception.
      e.discard_as_unraisable("tavocalc message callback");
    }
  }
}

py::handle NewException(py::module_& m, const char* name, const char* doc, py::tuple bases) {
  const std::string full = std::string("tavocalc.") + name;
  PyObject* type = PyErr_NewExceptionWithDoc(full.c_str(), doc, bases.ptr(), nullptr);
  if (!type) throw py::error_already_set();
  m.add_object(name, py::handle(type));  // the module holds the reference
  return py::handle(type);
}

void Raise(py::handle type, const char* what) { PyErr_SetString(type.ptr(), what); }

py::object MessageCallback() { return State().callback; }

// Checks before it stores, so a refused value leaves the former callback in place.
void SetMessageCallback(py::object callback) {
  if (!callback.is_none() && !PyCallable_Check(callback.ptr())) {
    throw py::type_error("the message callback must be callable or None");
  }
  State().callback = std::move(callback);
}

}  // namespace

std::mutex& ModelMutex() {
  static std::mutex mutex;
  return mutex;
}

// Run declares the slot after the lock, so the pointer is cleared before the mutex is released and
// the next call cannot find a slot of a finished one.
LibraryCall::PendingSlot::PendingSlot(std::optional<py::error_already_set>* slot) { g_pending = slot; }

LibraryCall::PendingSlot::~PendingSlot() { g_pending = nullptr; }

// Must come before the mutex is locked: std::mutex is not recursive, and a nested call would block
// on itself. The runtime_error reaches Python as LibraryError through the translator's last
// handler.
void LibraryCall::Enter() {
  if (t_insideLibrary) {
    throw std::runtime_error(
        "the model is busy: a library message callback may not call the library (one model per process)");
  }
  t_insideLibrary = true;
}

// The mark is cleared first because both branches below leave by throwing; otherwise the thread
// would stay refused for good.
void LibraryCall::Leave(const std::exception_ptr& failure, std::optional<py::error_already_set>& pending) {
  t_insideLibrary = false;
  if (failure) {
    // When both exist, the library's failure wins and the handler's exception is dropped.
    pending.reset();
    std::rethrow_exception(failure);
  }
  if (pending) {
    py::error_already_set e = std::move(*pending);
    pending.reset();
    throw e;
  }
}

void InstallMessageHandler() { TavoSetMessageHandler(&OnMessage, nullptr); }

// warn itself raises when the user's filters turn LibraryMessage into an error; that exception
// takes the same way as one from the callback.
void DeliverMessage(const std::string& text) {
  PythonState& state = State();
  if (!state.callback.is_none()) {
    state.callback(text);
    return;
  }
  // Level 1: the Python code that called into the library.
  py::module_::import("warnings").attr("warn")(text, state.libraryMessage, 1);
}

void RegisterErrorsAndMessages(py::module_& m) {
  PythonState& state = State();
  // Created first, since the four error classes below name it as a base. Their second base lets
  // code catch them as ValueError, ArithmeticError or RuntimeError too.
  state.error = NewException(m, "Error", "Base class of the errors of tavocalc.",
                             py::make_tuple(py::handle(PyExc_Exception)));
  state.invalidArgument =
      NewException(m, "InvalidArgument",
                   "The library refused an argument (an index out of range, a value it cannot take); "
                   "nothing of the model has changed.",
                   py::make_tuple(state.error, py::handle(PyExc_ValueError)));
  state.numericError = NewException(m, "NumericError", "A lashing system that cannot be solved.",
                                    py::make_tuple(state.error, py::handle(PyExc_ArithmeticError)));
  state.descriptionError =
      NewException(m, "DescriptionError",
                   "A ship description that is not valid: the message names the place in the description.",
                   py::make_tuple(state.error, py::handle(PyExc_ValueError)));
  state.libraryError = NewException(m, "LibraryError", "Any other failure inside the library.",
                                    py::make_tuple(state.error, py::handle(PyExc_RuntimeError)));
  state.libraryMessage =
      NewException(m, "LibraryMessage", "Warning category of the library's messages (its message boxes).",
                   py::make_tuple(py::handle(PyExc_UserWarning)));

  py::register_exception_translator([](std::exception_ptr p) {
    const PythonState& s = State();
    try {
      if (p) std::rethrow_exception(p);
    } catch (const py::error_already_set&) {
      // Rethrowing passes the exception on to pybind11's own translators. Without these three
      // handlers the std::exception case at the end would turn a TypeError, for example, into
      // LibraryError.
      throw;
    } catch (const py::builtin_exception&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const CInvalidArgException& e) {
      Raise(s.invalidArgument, e.what());
    } catch (const CNumericException& e) {
      Raise(s.numericError, e.what());
    } catch (const tavo_calc::InputError& e) {
      Raise(s.descriptionError, e.what());
    } catch (const tavo_calc::LibraryError& e) {
      switch (e.Kind()) {
        case tavo_calc::ErrorKind::InvalidArgument:
          Raise(s.invalidArgument, e.what());
          break;
        case tavo_calc::ErrorKind::Numeric:
          Raise(s.numericError, e.what());
          break;
        case tavo_calc::ErrorKind::Other:
          Raise(s.libraryError, e.what());
          break;
      }
    } catch (const std::exception& e) {
      Raise(s.libraryError, e.what());
    }
  });

  m.def("set_message_callback", &SetMessageCallback, py::arg("callback"),
        "Sends every message of the library (the text of its message boxes) to callback(text) instead of "
        "warnings.warn(text, tavocalc.LibraryMessage). None restores the warnings. The callback runs while "
        "the library is inside a call: it must not call tavocalc itself (that raises "
        "tavocalc.LibraryError); an exception it raises is raised by the library call once that has "
        "finished.");
  m.def("get_message_callback", &MessageCallback, "The callback set by set_message_callback, or None.");
  // Stands last, so the warning category exists before a message can arrive.
  InstallMessageHandler();
}

}  // namespace tavo_python
