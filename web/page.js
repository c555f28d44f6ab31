// The browser build's page script: starts the game module, keeps its save
// folder in the browser's storage (IndexedDB), holds the lock that keeps one
// tab of the game, fits the canvas to the window, turns the page's keys, back
// gesture and first touch into the game's, and runs the save controls.
//
// Hooks for tests and tools, on window.purlo:
//   ready                 a promise, settled when the first frame is drawn
//   firstFrameMs          milliseconds from navigation start to the first frame
//   frameCount()          frames the game has stepped (60 a second while shown)
//   framesDrawn()         frames drawn
//   running()             false once the game has ended or refused to start
//   dump()                the game state as the headless `dump` writes it (an object)
//   back()                the back key
//   exportSave()          {ok, message, bytes}: what "Download my save" offers
//   importSave(bytes)     a promise of {ok, message}; on success the page reloads
//   saves()               a promise of {path: Uint8Array} as kept in IndexedDB
//   saveStats()           {stored, failed, pending, lastMs, maxMs}: write-through timings
//   holdsLock()           whether this tab plays (a second tab does not)
//   notice()              the text of the notice shown over the page, or ""
//   step(n)               with ?frames=manual: runs n frames and draws the last
//
// The address may fix what headless runs fix, for tests: ?seed=N, ?now=
// YYYY-MM-DDTHH:MM:SS (a clock that moves one frame a frame), ?lang=ll-RR,
// ?platform=android|ios|other, ?ads=android|ios|other, and ?frames=manual (frames run only through
// purlo.step, so a test steps the page as a script steps a headless run).
"use strict";

(function () {
  const SAVE_ROOT = "/save";
  const SAVE_DIR = "/save/default";
  const DB_NAME = "purlo-bathhouse";
  const DB_STORE = "files";
  const LOCK_NAME = "purlo-bathhouse-saves";
  const LOGICAL_W = 576;
  const LOGICAL_H = 1024;
  const CONTROLS_SIZE = 40; // CSS pixels kept for the save controls below the game
  const SIDE_CONTROLS_W = 150; // and beside it, when the window is wide enough

  // The page's own words, by the game's language (purlo_language()).
  const WORDS = {
    en: ["Download my save", "Load a save", "OK", "The game has ended. Reload the page to play again."],
    ko: ["내 저장 데이터 받기", "저장 데이터 불러오기", "확인", "게임이 종료되었습니다. 다시 하려면 페이지를 새로 고치세요."],
    ja: ["セーブデータを保存", "セーブデータを読み込む", "OK", "ゲームを終了しました。もう一度遊ぶにはページを再読み込みしてください。"],
    zh: ["下载我的存档", "载入存档", "确定", "游戏已结束。重新加载页面即可再次游玩。"],
    tw: ["下載我的存檔", "載入存檔", "確定", "遊戲已結束。重新整理頁面即可再次遊玩。"],
    es: ["Descargar mi partida", "Cargar una partida", "Aceptar", "El juego terminó. Vuelve a cargar la página para jugar otra vez."],
    pt: ["Baixar meu progresso", "Carregar um progresso", "OK", "O jogo terminou. Recarregue a página para jogar de novo."],
    ru: ["Скачать сохранение", "Загрузить сохранение", "ОК", "Игра завершена. Обновите страницу, чтобы сыграть снова."],
    vi: ["Tải bản lưu của tôi", "Nạp bản lưu", "OK", "Trò chơi đã kết thúc. Hãy tải lại trang để chơi tiếp."],
    ms: ["Muat turun simpanan saya", "Muatkan simpanan", "OK", "Permainan telah tamat. Muat semula halaman untuk bermain lagi."],
    id: ["Unduh simpanan saya", "Muat simpanan", "OK", "Permainan telah berakhir. Muat ulang halaman untuk bermain lagi."],
  };
  let words = WORDS.en;

  const canvas = document.getElementById("canvas");
  const stage = document.getElementById("purlo-stage");
  const controls = document.getElementById("purlo-controls");
  const exportButton = document.getElementById("purlo-export");
  const importButton = document.getElementById("purlo-import");
  const importFile = document.getElementById("purlo-import-file");
  const loading = document.getElementById("purlo-loading");
  const loadingBar = document.getElementById("purlo-loading-bar");
  const noticeBox = document.getElementById("purlo-notice");
  const noticeText = document.getElementById("purlo-notice-text");
  const noticeOk = document.getElementById("purlo-notice-ok");

  let db = null;
  let lockHeld = false;
  let running = false;
  let soundUnlocked = false;
  const stats = { stored: 0, failed: 0, pending: 0, lastMs: 0, maxMs: 0 };
  let settleWaiters = [];
  let readyResolve;
  const ready = new Promise((resolve) => (readyResolve = resolve));

  // --- The browser's storage --------------------------------------------------------

  function openDb() {
    return new Promise((resolve) => {
      if (!window.indexedDB) return resolve(null);
      let request;
      try {
        request = indexedDB.open(DB_NAME, 1);
      } catch (e) {
        return resolve(null);
      }
      request.onupgradeneeded = () => request.result.createObjectStore(DB_STORE);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  function allFiles() {
    return new Promise((resolve) => {
      const out = {};
      if (!db) return resolve(out);
      const tx = db.transaction(DB_STORE, "readonly");
      const cursor = tx.objectStore(DB_STORE).openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        out[c.key] = new Uint8Array(c.value);
        c.continue();
      };
      tx.oncomplete = () => resolve(out);
      tx.onerror = tx.onabort = () => resolve(out);
    });
  }

  // Lays the kept files into the module's file system before the game starts.
  async function loadSaves() {
    const FS = Module.FS;
    FS.mkdirTree(SAVE_DIR);
    const files = await allFiles();
    for (const path of Object.keys(files)) {
      if (!path.startsWith(SAVE_ROOT + "/")) continue;
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, files[path]);
    }
  }

  function settled() {
    if (stats.pending > 0) return;
    const waiters = settleWaiters;
    settleWaiters = [];
    waiters.forEach((w) => w());
  }

  function whenSettled() {
    return stats.pending === 0 ? Promise.resolve() : new Promise((r) => settleWaiters.push(r));
  }

  // Called by the game inside the handler that saved: the transaction starts
  // now and is committed at once, flushed to disk ("strict") where the browser
  // offers it.
  function storeFile(path, bytes) {
    if (!db) return false;
    let tx;
    try {
      tx = db.transaction(DB_STORE, "readwrite", { durability: "strict" });
      tx.objectStore(DB_STORE).put(bytes, path);
    } catch (e) {
      return false;
    }
    const started = performance.now();
    stats.pending++;
    tx.oncomplete = () => {
      stats.pending--;
      stats.stored++;
      stats.lastMs = performance.now() - started;
      stats.maxMs = Math.max(stats.maxMs, stats.lastMs);
      settled();
    };
    tx.onerror = tx.onabort = () => {
      stats.pending--;
      stats.failed++;
      console.error("purlo: the browser did not keep " + path + ": " + (tx.error && tx.error.message));
      settled();
    };
    if (tx.commit) tx.commit();
    return true;
  }

  function removeFile(path) {
    if (!db) return;
    try {
      const tx = db.transaction(DB_STORE, "readwrite", { durability: "strict" });
      tx.objectStore(DB_STORE).delete(path);
      stats.pending++;
      tx.oncomplete = tx.onerror = tx.onabort = () => {
        stats.pending--;
        settled();
      };
      if (tx.commit) tx.commit();
    } catch (e) {
      console.error("purlo: cannot remove " + path + " from the browser's storage");
    }
  }

  // One tab plays: the lock is held until the tab closes. A browser without
  // the lock API plays without it.
  function takeLock() {
    if (!navigator.locks || !navigator.locks.request) {
      lockHeld = true;
      return Promise.resolve();
    }
    return new Promise((resolve) => {
      navigator.locks
        .request(LOCK_NAME, { ifAvailable: true }, (lock) => {
          lockHeld = !!lock;
          resolve();
          if (lock) return new Promise(() => {});
        })
        .catch(() => {
          lockHeld = true;
          resolve();
        });
    });
  }

  // --- The canvas, letterboxed ------------------------------------------------------

  function layout() {
    // The safe part of the window, clear of notches, rounded corners and the
    // home bar: the stage's box, which the style keeps inside the safe-area
    // insets. The canvas is placed within the stage, the controls by it.
    const safe = stage.getBoundingClientRect();
    const vw = safe.width;
    const vh = safe.height;
    const dpr = window.devicePixelRatio || 1;
    // Controls beside the game when the bars there are wide enough, else below it.
    const side = vw - (vh * LOGICAL_W) / LOGICAL_H >= 2 * SIDE_CONTROLS_W;
    const areaW = side ? vw - 2 * SIDE_CONTROLS_W : vw;
    const areaH = side ? vh : Math.max(1, vh - CONTROLS_SIZE);
    let scale = Math.min(areaW / LOGICAL_W, areaH / LOGICAL_H);
    // Whole device pixels: the picture is scaled once, with no half-pixel
    // edge, and pixel for pixel (pixelated) when the scale is whole.
    let devW = Math.max(1, Math.floor(LOGICAL_W * scale * dpr));
    const wholeScale = Math.floor(devW / LOGICAL_W);
    if (wholeScale >= 1 && devW - wholeScale * LOGICAL_W < LOGICAL_W * 0.02 * wholeScale)
      devW = wholeScale * LOGICAL_W;
    const devH = Math.round((devW * LOGICAL_H) / LOGICAL_W);
    const cssW = devW / dpr;
    const cssH = devH / dpr;
    const left = Math.round(((areaW - cssW) / 2 + (side ? SIDE_CONTROLS_W : 0)) * dpr) / dpr;
    const top = Math.round(((areaH - cssH) / 2) * dpr) / dpr;
    canvas.style.width = cssW + "px";
    canvas.style.height = cssH + "px";
    canvas.style.left = left + "px";
    canvas.style.top = top + "px";
    canvas.classList.toggle("purlo-whole-scale", devW % LOGICAL_W === 0);
    controls.classList.toggle("purlo-side", side);
    if (side) {
      Object.assign(controls.style, {
        left: safe.left + left + cssW + 12 + "px", top: safe.top + top + "px",
        width: SIDE_CONTROLS_W - 24 + "px", height: "auto", right: "", bottom: "",
      });
    } else {
      Object.assign(controls.style, {
        left: safe.left + "px", right: window.innerWidth - safe.right + "px",
        top: safe.top + top + cssH + "px", height: CONTROLS_SIZE + "px", width: "", bottom: "",
      });
    }
  }

  // --- Input --------------------------------------------------------------------------

  function back() {
    if (running && Module._purlo_back) Module._purlo_back();
  }

  // Sound may start only with the player's first touch, click or key.
  function unlockSound() {
    soundUnlocked = true;
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended" && !document.hidden) ctx.resume();
  }

  // The mouse, the first finger or a pen is the pointer, in logical units
  // through the letterbox (a position in a bar lies off the screen, as in the
  // window). Only the first of several fingers counts.
  const PRESS = 0, MOVE = 1, RELEASE = 2;
  let activePointer = null;

  function toGame(type, e) {
    if (!running || !Module._purlo_pointer) return;
    const r = canvas.getBoundingClientRect();
    const x = ((e.clientX - r.left) * LOGICAL_W) / r.width;
    const y = ((e.clientY - r.top) * LOGICAL_H) / r.height;
    Module._purlo_pointer(type, x, y);
  }

  function wirePointer() {
    const stage = document.getElementById("purlo-stage");
    stage.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      unlockSound();
      if (activePointer !== null || !e.isPrimary || (e.pointerType === "mouse" && e.button !== 0))
        return;
      activePointer = e.pointerId;
      try {
        stage.setPointerCapture(e.pointerId);
      } catch (err) {}
      toGame(MOVE, e);
      toGame(PRESS, e);
    });
    stage.addEventListener("pointermove", (e) => {
      // A mouse moving over the game counts as in the window; a finger only while down.
      if (e.pointerId === activePointer || (activePointer === null && e.pointerType === "mouse"))
        toGame(MOVE, e);
    });
    const end = (e) => {
      if (e.pointerId !== activePointer) return;
      activePointer = null;
      if (e.type === "pointercancel") {
        // The browser took the gesture: let go far from every button.
        if (running && Module._purlo_pointer) {
          Module._purlo_pointer(MOVE, -LOGICAL_W, -LOGICAL_H);
          Module._purlo_pointer(RELEASE, -LOGICAL_W, -LOGICAL_H);
        }
        return;
      }
      toGame(MOVE, e);
      toGame(RELEASE, e);
    };
    stage.addEventListener("pointerup", end);
    stage.addEventListener("pointercancel", end);
  }

  function wireInput() {
    wirePointer();
    for (const type of ["pointerdown", "touchend", "keydown", "mousedown"])
      window.addEventListener(type, unlockSound, { capture: true, passive: true });
    window.addEventListener("keydown", (e) => {
      if (e.target instanceof HTMLButtonElement && (e.key === "Enter" || e.key === " ")) return;
      if (e.key === "Escape" || e.key === "Backspace") {
        e.preventDefault();
        if (!e.repeat) back();
      }
    });
    // The browser's or phone's back gesture is the game's back key: the page
    // keeps one history entry of its own above itself and puts it back.
    history.replaceState({ purlo: "base" }, "");
    history.pushState({ purlo: "game" }, "");
    window.addEventListener("popstate", () => {
      history.pushState({ purlo: "game" }, "");
      back();
    });
    for (const type of ["contextmenu", "selectstart", "dragstart", "dblclick", "gesturestart"])
      document.addEventListener(type, (e) => e.preventDefault());
    // No pinch zoom or pull-to-refresh anywhere on the page.
    document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
    document.addEventListener("wheel", (e) => e.ctrlKey && e.preventDefault(), { passive: false });
    window.addEventListener("resize", layout);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", layout);
    // A hidden page plays nothing (the browser stops its frames too).
    document.addEventListener("visibilitychange", () => {
      const ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (!ctx) return;
      if (document.hidden) ctx.suspend();
      else if (soundUnlocked) ctx.resume();
    });
  }

  // --- Notices and the save controls -------------------------------------------------

  function notice(text) {
    noticeText.textContent = text.replace(/#/g, "\n");
    noticeBox.hidden = false;
    loading.hidden = true;
    if (!running) readyResolve(false); // the game did not start (a second tab)
  }
  noticeOk.addEventListener("click", () => (noticeBox.hidden = true));

  function message() {
    return Module.UTF8ToString(Module._purlo_message());
  }

  function exportSave() {
    if (!running) return { ok: false, message: "", bytes: null };
    const ok = Module._purlo_export_save() === 1;
    let bytes = null;
    if (ok) {
      bytes = Module.FS.readFile("/tmp/purlo-export.save");
      Module.FS.unlink("/tmp/purlo-export.save");
    }
    return { ok, message: message(), bytes };
  }

  async function importSave(bytes) {
    if (!running) return { ok: false, message: "" };
    Module.FS.writeFile("/tmp/purlo-import.save", new Uint8Array(bytes));
    const ok = Module._purlo_import_save() === 1;
    const text = message();
    try {
      Module.FS.unlink("/tmp/purlo-import.save");
    } catch (e) {}
    if (ok) {
      running = false;
      await whenSettled();
      setTimeout(() => location.reload(), 0);
    }
    return { ok, message: text };
  }

  exportButton.addEventListener("click", () => {
    const result = exportSave();
    if (!result.ok) return notice(result.message);
    const stamp = new Date().toISOString().slice(0, 19).replace(/:/g, "-");
    const url = URL.createObjectURL(new Blob([result.bytes], { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = "purlo-bathhouse-" + stamp + ".save";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  });
  importButton.addEventListener("click", () => importFile.click());
  importFile.addEventListener("change", async () => {
    const file = importFile.files && importFile.files[0];
    importFile.value = "";
    if (!file) return;
    const result = await importSave(await file.arrayBuffer());
    if (!result.ok) notice(result.message);
  });

  function showWords() {
    let code = "en";
    try {
      code = Module.UTF8ToString(Module._purlo_language());
    } catch (e) {}
    words = WORDS[code] || WORDS.en;
    exportButton.textContent = words[0];
    importButton.textContent = words[1];
    noticeOk.textContent = words[2];
  }

  function setControls(enabled) {
    exportButton.disabled = importButton.disabled = !enabled;
  }

  // --- The module -------------------------------------------------------------------

  const page = {
    holdsLock: () => lockHeld,
    storeFile,
    removeFile,
    notice,
    firstFrame() {
      running = true;
      loading.hidden = true;
      setControls(true);
      showWords();
      window.purlo.firstFrameMs = performance.now();
      readyResolve(true);
    },
    ended() {
      running = false;
      setControls(false);
      notice(words[3]);
    },
  };

  // The address's test settings, as the game's arguments.
  function gameArguments() {
    const args = [];
    const query = new URLSearchParams(location.search);
    for (const name of ["seed", "now", "lang", "platform", "ads"])
      if (query.has(name)) args.push("--" + name, query.get(name));
    if (query.get("frames") === "manual") args.push("--manual-frames");
    return args;
  }

  window.Module = {
    canvas,
    arguments: gameArguments(),
    purloPage: page,
    noInitialRun: false,
    preRun: [
      () => {
        Module.addRunDependency("purlo-saves");
        Promise.all([takeLock(), openDb().then((d) => (db = d))])
          .then(() => (lockHeld ? loadSaves() : null))
          .catch((e) => console.error("purlo: cannot read the kept saves: " + e))
          .finally(() => Module.removeRunDependency("purlo-saves"));
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      },
    ],
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) loadingBar.style.width = (100 * Number(m[1])) / Number(m[2]) + "%";
    },
    onExit(status) {
      running = false;
      setControls(false);
      if (status !== 0 && noticeBox.hidden) notice(words[3]);
      readyResolve(false);
    },
    onAbort() {
      running = false;
      setControls(false);
      readyResolve(false);
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  window.purlo = {
    ready,
    firstFrameMs: null,
    frameCount: () => (Module._purlo_frame ? Module._purlo_frame() : 0),
    framesDrawn: () => (Module._purlo_frames_drawn ? Module._purlo_frames_drawn() : 0),
    running: () => running,
    dump() {
      if (!running || Module._purlo_dump() !== 1) return null;
      const text = Module.FS.readFile("/tmp/purlo-dump.json", { encoding: "utf8" });
      Module.FS.unlink("/tmp/purlo-dump.json");
      return JSON.parse(text);
    },
    back,
    exportSave,
    importSave,
    saves: allFiles,
    saveStats: () => Object.assign({}, stats),
    holdsLock: () => lockHeld,
    notice: () => (noticeBox.hidden ? "" : noticeText.textContent),
    step(n) {
      if (running) Module._purlo_step(n | 0);
    },
  };

  setControls(false);
  layout();
  wireInput();
})();
