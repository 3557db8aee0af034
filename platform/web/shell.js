// The page's side of the browser build, run before the game: its options
// from the address, the one-tab lock, the lasting data folder, downloads,
// uploads and the exit report. The game calls the Module.lumora* functions.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  const status = () => document.getElementById('status');
  const say = (text) => {
    const line = status();
    if (line) line.textContent = text;
  };

  Module.canvas = document.getElementById('canvas');
  // Options as on the command line, and the game's environment switches:
  // index.html?--small&--scene=shop, index.html?LUMORA_FLAT_TABLE=1
  Module.arguments = [];
  const switches = {};
  for (const [key, value] of new URLSearchParams(location.search)) {
    if (key.startsWith('LUMORA_')) switches[key] = value;
    if (!key.startsWith('--')) continue;
    Module.arguments.push(key);
    if (value !== '') Module.arguments.push(value);
  }

  Module.lumoraUploads = [];
  Module.lumoraSyncBusy = false;
  Module.lumoraSynced = 0;
  Module.lumoraExitCode = null;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // One tab per browser profile: a second one is told by the game that
    // another is playing, and writes nothing.
    if (navigator.locks) {
      addRunDependency('lumora-lock');
      navigator.locks.request('lumora-poker-data', { ifAvailable: true }, (lock) => {
        Module.lumoraLock = lock !== null;
        removeRunDependency('lumora-lock');
        // Held until the tab goes.
        return lock ? new Promise(() => {}) : undefined;
      });
    }
    // The data folder lives in the browser's store; the game reads it only
    // after the first copy back from there.
    FS.mkdir('/saves');
    FS.mount(IDBFS, {}, '/saves');
    addRunDependency('lumora-saves');
    FS.syncfs(true, (error) => {
      if (error) console.warn('Lumora Poker: the saved files could not be read', error);
      removeRunDependency('lumora-saves');
    });
    ENV.XDG_DATA_HOME = '/saves';
    Object.assign(ENV, switches);
    // The page's GLFW asks for full screen, with the pointer locked away,
    // whenever the page is as large as the screen (a browser in its own full
    // screen, say). Only the game's F11 asks, and the pointer stays free.
    const fullscreen = Browser.requestFullscreen;
    Browser.requestFullscreen = function (lockPointer, resizeCanvas) {
      if (lockPointer === undefined) return;
      fullscreen.call(Browser, false, resizeCanvas);
    };
    FS.mkdir('/share');
    FS.mkdir('/share/out');
    FS.mkdir('/share/in');
  });

  Module.onRuntimeInitialized = function () {
    say('');
  };

  Module.lumoraSync = function () {
    Module.lumoraSyncBusy = true;
    FS.syncfs(false, (error) => {
      Module.lumoraSyncBusy = false;
      if (error) console.warn('Lumora Poker: the saves could not be kept', error);
      else Module.lumoraSynced += 1;
    });
  };

  Module.lumoraDownload = function (path) {
    const bytes = FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  };

  Module.lumoraAskUpload = function (extension) {
    const picker = document.createElement('input');
    picker.type = 'file';
    picker.accept = extension;
    picker.style.display = 'none';
    picker.addEventListener('change', () => {
      const file = picker.files[0];
      picker.remove();
      if (!file) return;
      file.arrayBuffer().then((buffer) => {
        // The name is the player's; only its extension is kept.
        const dot = file.name.lastIndexOf('.');
        const path = '/share/in/upload' + (dot >= 0 ? file.name.slice(dot) : '');
        FS.writeFile(path, new Uint8Array(buffer));
        Module.lumoraUploads.push(path);
      });
    });
    document.body.appendChild(picker);
    picker.click();
  };

  Module.lumoraExit = function (code) {
    // The last writes go to the store before the page says it is done.
    Module.lumoraSync();
    Module.lumoraExitCode = code;
    const words = {
      0: 'The game has ended. Reload the page to play again.',
      1: 'This browser could not open the game: it needs WebGL 2.',
    };
    say(words[code] || 'The game stopped with code ' + code + '.');
  };

  window.addEventListener('resize', () => Module.canvas && Module.canvas.focus());
  // Browsers hold sound back until the player's first gesture; raylib's
  // sound wakes on a click by itself, and on a key here.
  window.addEventListener('keydown', () => {
    if (window.miniaudio && window.miniaudio.unlock) window.miniaudio.unlock();
  });
})();
