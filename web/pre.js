// Runs inside the game's module before it starts: where the game finds its data and keeps the player's, the
// faces fetched on first need, and the calls the page and its test use.
Module['arguments'] = ['--resources', '/game', '--data-dir', '/save'];

// The drawing follows the device pixel ratio up to a cap (?dpr=N on the address), past which a phone's frame rate
// would suffer more than the picture gains.
(function () {
  var wanted = Number(new URLSearchParams(location.search).get('dpr'));
  var cap = wanted > 0 ? wanted : 3;
  for (var o = window; o; o = Object.getPrototypeOf(o)) {
    var d = Object.getOwnPropertyDescriptor(o, 'devicePixelRatio');
    if (d && d.get) {
      var real = d.get;
      Object.defineProperty(window, 'devicePixelRatio', {
        configurable: true,
        get: function () { return Math.min(real.call(window), cap); }
      });
      break;
    }
  }
})();

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The player's folder lives in the browser's IndexedDB: read in before the game starts, written back after
  // every file the game writes or renames there (a save is a write and a rename).
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  var syncing = true, again = false, queued = false;
  addRunDependency('meadow-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Meadowstep: the saved game could not be read from this browser: ' + err);
    // What was read in needs no writing back.
    syncing = false;
    again = false;
    removeRunDependency('meadow-save');
  });

  function store() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      Module['meadowSaves'] = (Module['meadowSaves'] || 0) + 1;
      if (err) {
        Module['meadowSaveFailed'] = String(err);
        console.warn('Meadowstep: this browser did not keep the saved game: ' + err);
      }
      // The game shows its notice while the browser keeps nothing, and takes it away once it does again.
      Module['_meadow_store_failed'](err ? 1 : 0);
      if (again) { again = false; store(); }
    });
  }
  function touched(path) {
    if (!path || String(path).indexOf('/save/') !== 0 || queued) return;
    queued = true;
    setTimeout(function () { queued = false; store(); }, 0);
  }
  var close = FS.close;
  FS.close = function (stream) {
    var path = stream && stream.path, writing = stream && (stream.flags & 3) !== 0;
    var result = close.apply(this, arguments);
    if (writing) touched(path);
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    touched(to);
    return result;
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    var result = unlink.apply(this, arguments);
    touched(path);
    return result;
  };
  Module['meadowStore'] = store;
  Module['meadowStoring'] = function () { return syncing || queued; };
  document.addEventListener('visibilitychange', function () { if (document.hidden) store(); });
  window.addEventListener('pagehide', store);
});

// Faces fetched when a text first needs them: the game asks, the file is put where it looks, and the game is told.
(function () {
  var state = {};
  Module['meadowWantFont'] = function (name, path) {
    if (state[name]) return;
    state[name] = 'loading';
    fetch('fonts/' + encodeURIComponent(name)).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    }).then(function (bytes) {
      FS.writeFile(path, new Uint8Array(bytes));
      state[name] = 'loaded';
    }).catch(function (e) {
      state[name] = 'failed';
      console.warn('Meadowstep: the font ' + name + ' could not be fetched (' + e + '); its texts use the Latin face');
    }).then(function () {
      Module['_meadow_fonts_arrived']();
    });
  };
  Module['meadowFontPending'] = function (name) { return state[name] === 'loading'; };
  Module['meadowFonts'] = function () { return Object.assign({}, state); };
})();

// The same commands as --script, one line each; the answer is the command's JSON record.
Module['meadowCommand'] = function (line) {
  return JSON.parse(Module['ccall']('meadow_command', 'string', ['string'], [line]));
};
// Where the board cell (x, z) is on the page, in CSS pixels from the viewport's top left.
Module['meadowCell'] = function (x, z) {
  var at = JSON.parse(Module['ccall']('meadow_cell', 'string', ['number', 'number'], [x, z]));
  if (!at) return null;
  var canvas = Module['canvas'], box = canvas.getBoundingClientRect();
  return { x: box.left + at[0] * box.width / canvas.width, y: box.top + at[1] * box.height / canvas.height };
};

// Frame times: the work of each animation frame, and the time between frames.
(function () {
  var begun = 0, last = 0;
  Module['meadowFrames'] = { work: [], interval: [] };
  Module['preMainLoop'] = function () {
    begun = performance.now();
    if (last) Module['meadowFrames'].interval.push(begun - last);
    last = begun;
  };
  Module['postMainLoop'] = function () {
    var f = Module['meadowFrames'];
    // For measuring: wait until the frame is drawn, as the desktop's frame times do.
    // Reading a pixel back is what makes the browser finish drawing (its finish call does not wait).
    if (Module['meadowFinishFrames'] && GL.currentContext) {
      var gl = GL.currentContext.GLctx;
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    }
    f.work.push(performance.now() - begun);
    if (f.work.length > 2000) { f.work.splice(0, 1000); f.interval.splice(0, 1000); }
  };
})();
