/*
 * Runs work on a thread of its own, in an EGL context that shares objects with the caller's, one
 * piece at a time. Hand passes the work over and Finish waits for it, with a fence each way so
 * that neither context uses what the other is still drawing. The mutex guards what passes between
 * the threads, and one condition variable announces every change of it. If the window's surface
 * was moved to the thread, the thread can also show the picture after the work, while the caller
 * goes on.
 */
#include "engine/desktop/SecondContext.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <cstring>

struct SecondContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT, shared = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  /// Whether the thread has its context, which it says once it has tried.
  bool current = false, tried = false;
};

namespace {

/// A context that draws only into frame buffers of its own needs no window.
bool DrawsWithoutSurface(EGLDisplay display) {
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  return extensions && std::strstr(extensions, "EGL_KHR_surfaceless_context");
}

}  // namespace

// Gives null where a second context cannot be had, with the caller's context current as before, so
// the caller can go on with one.
std::unique_ptr<SecondContext> SecondContext::Start(bool showing) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext shared = eglGetCurrentContext();
  // A context that is not EGL's shares nothing with one that is.
  if (display == EGL_NO_DISPLAY || shared == EGL_NO_CONTEXT || !DrawsWithoutSurface(display)) return nullptr;
  EGLint configId = 0, count = 0;
  EGLConfig config = nullptr;
  // The new context takes the very config of the current one, since EGL refuses to make a context
  // current with a surface of an incompatible config.
  eglQueryContext(display, shared, EGL_CONFIG_ID, &configId);
  const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
  if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1) return nullptr;
  constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(display, config, shared, kVersion);
  if (context == EGL_NO_CONTEXT) return nullptr;
  // A surface is current on one thread at a time.
  const EGLSurface surface = showing ? eglGetCurrentSurface(EGL_DRAW) : EGL_NO_SURFACE;
  if (surface != EGL_NO_SURFACE && !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, shared)) {
    eglDestroyContext(display, context);
    return nullptr;
  }

  std::unique_ptr<SecondContext> second(
      new SecondContext(std::make_unique<Egl>(Egl{display, context, shared, surface})));
  std::unique_lock lock(second->_mutex);
  second->_changed.wait(lock, [&] { return second->_egl->tried; });
  if (second->_egl->current) return second;
  // The destructor locks this mutex itself and then destroys it, so it must be free by then.
  lock.unlock();
  second.reset();
  if (surface != EGL_NO_SURFACE) eglMakeCurrent(display, surface, surface, shared);
  return nullptr;
}

bool SecondContext::Shows() const { return _egl->surface != EGL_NO_SURFACE; }

SecondContext::SecondContext(std::unique_ptr<Egl> egl) : _egl(std::move(egl)), _thread(&SecondContext::Run, this) {}

SecondContext::~SecondContext() {
  try {
    Finish();
  } catch (const std::exception&) {
    // It drew nothing that anyone will see.
  }
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  // The thread lets go of the context and the surface before it ends, so only after the join can
  // the surface become current here again.
  _thread.join();
  eglDestroyContext(_egl->display, _egl->context);
  if (Shows()) eglMakeCurrent(_egl->display, _egl->surface, _egl->surface, _egl->shared);
}

void SecondContext::Hand(std::function<void()> work) {
  // At most one piece of work is under way. A failure of the piece before is thrown from here, and
  // the new work is then not handed over.
  Finish();
  const GLsync before = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without the flush the fence might never reach the device, and the thread would wait for it
  // without end.
  glFlush();
  {
    const std::lock_guard lock(_mutex);
    _work = std::move(work);
    _before = before;
    _pending = true;
  }
  _handed = true;
  _changed.notify_all();
}

void SecondContext::Finish(uint64_t* counted) {
  if (!_handed) return;
  // Cleared before anything can throw, so a second call returns at once and a failure is reported
  // once.
  _handed = false;
  void* drawn = nullptr;
  std::exception_ptr failure;
  uint64_t allocations = 0;
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_pending; });
    drawn = std::exchange(_drawn, nullptr);
    failure = std::exchange(_failure, nullptr);
    allocations = std::exchange(_allocations, 0);
  }
  if (counted) {
    *counted += allocations;
  } else if (countAllocations) {
    countAllocations(allocations);
  }
  if (drawn) {
    glClientWaitSync(static_cast<GLsync>(drawn), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(static_cast<GLsync>(drawn));
  }
  // Thrown last, when the allocations are counted and the fence is deleted.
  if (failure) std::rethrow_exception(failure);
}

void SecondContext::AwaitShown() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_showing; });
}

uint64_t SecondContext::TimesShown() {
  const std::lock_guard lock(_mutex);
  return _timesShown;
}

std::chrono::steady_clock::time_point SecondContext::ShownAt(uint64_t index) {
  const std::lock_guard lock(_mutex);
  // The times lie in a ring, the first showing at slot 0, so a time is overwritten once
  // kShownTimesKept more showings have followed. The latest has the index TimesShown() - 1.
  return _shownAt[index % kShownTimesKept];
}

void SecondContext::Run() {
  eglBindAPI(EGL_OPENGL_ES_API);
  const bool current = eglMakeCurrent(_egl->display, _egl->surface, _egl->surface, _egl->context);
  {
    const std::lock_guard lock(_mutex);
    _egl->current = current;
    _egl->tried = true;
  }
  _changed.notify_all();

  // What the last showing allocated counts with the next work.
  uint64_t allocated = allocationCount ? allocationCount() : 0;
  for (std::unique_lock lock(_mutex); current;) {
    _changed.wait(lock, [this] { return _pending || _stopping; });
    // Pending work is looked at before stopping, so work handed over before the stop is still
    // done.
    if (!_pending) break;
    const std::function<void()> work = std::exchange(_work, nullptr);
    const auto before = static_cast<GLsync>(std::exchange(_before, nullptr));
    lock.unlock();

    std::exception_ptr failure;
    glClientWaitSync(before, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(before);
    try {
      work();
    } catch (...) {
      // An exception that left the thread would end the program, so it is kept for Finish to throw
      // on the caller's thread.
      failure = std::current_exception();
    }
    void* drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();

    // With a count of 100 at the start and 130 after the work, 30 are reported and 130 is where
    // the next difference starts.
    const uint64_t allocations = allocationCount ? allocationCount() - allocated : 0;
    allocated += allocations;

    lock.lock();
    _allocations = allocations;
    _drawn = drawn;
    _failure = failure;
    _pending = false;
    _changed.notify_all();
    // The lock is held from the clearing of _pending until _showing is set, so a caller back from
    // Finish cannot slip through AwaitShown before the showing has begun.
    if (!std::exchange(_shows, false)) continue;
    // Copying the picture to the display takes a while with a software driver; the first thread meanwhile goes on
    // with the next frame, which draws into frame buffers of its own and hands nothing over until this is done.
    _showing = true;
    lock.unlock();
    eglSwapBuffers(_egl->display, _egl->surface);
    const auto shown = std::chrono::steady_clock::now();
    lock.lock();
    _shownAt[_timesShown++ % kShownTimesKept] = shown;
    _showing = false;
    _changed.notify_all();
  }
  eglMakeCurrent(_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglReleaseThread();
}
