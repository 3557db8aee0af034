// The scripted self-check that clicks through the real screens. Until its
// steps exist, an enabled check ends at once as failed rather than passing
// with nothing checked.
#pragma once

namespace lumora {

class App;

class UiSmokeTest {
 public:
  UiSmokeTest(App& app, bool enabled) : app(app), enabled(enabled) {}

  void beforeFrame(int) {}
  void afterFrame(int) {
    if (!enabled) return;
    complete = true;
    code = 2;
  }
  bool finished() const { return complete; }
  int exitCode() const { return code; }

 private:
  [[maybe_unused]] App& app;
  bool enabled;
  bool complete = false;
  int code = 0;
};

}  // namespace lumora
