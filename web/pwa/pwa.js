// The page's side of the installed, offline game: registers the service
// worker (sw.js), brings a new build in at a moment that interrupts nothing,
// and offers installing where the browser allows it.
//
// A new build is fetched by the worker in the background. When it is ready:
// - if no one has touched the game on this page yet (it has just started),
//   the page restarts into it at once, so the start uses the new build;
// - else a small "new version" button appears beside the game (never on its
//   screens); a tap restarts into it. Left alone, the new build is used at
//   the next start anyway, once no tab of the old one is open.
// Every save is already in the browser's storage when the game's handler
// returns, so a restart loses nothing; the page still waits for the last
// write to finish before it goes.
//
// Installing: where the browser offers it (beforeinstallprompt), a small
// button beside the game offers it, with a second one for no. After a no,
// from either, it is never offered again on this device (localStorage).
//
// Hooks for tests, on window.purloPwa:
//   build()          a promise of the serving worker's build name ("" without one)
//   offline()        a promise, settled when every file of the build is kept
//   updateReady()    whether a new build waits for the player's tap
//   installOffered() whether the install button is shown
"use strict";

(function () {
  const DECLINED_KEY = "purlo-install-declined";
  const UPDATE_EVERY_MS = 60 * 60 * 1000;

  // The buttons' words by the game's language code, as page.js has it:
  // install, no (a small cross that says it to screen readers), and the
  // new-version button with its longer title. Short, so that they fit
  // beside the save controls below the game on a narrow phone.
  const WORDS = {
    en: ["Install", "No thanks", "Update", "A new version is ready: restart the game with it"],
    ko: ["설치", "괜찮아요", "업데이트", "새 버전이 준비됐어요. 게임을 다시 시작해요"],
    ja: ["インストール", "インストールしない", "アップデート", "新しいバージョンの準備ができました。ゲームを再起動します"],
    zh: ["安装", "不用了", "更新", "新版本已准备好：重新启动游戏"],
    tw: ["安裝", "不用了", "更新", "新版本已準備好：重新啟動遊戲"],
    es: ["Instalar", "No, gracias", "Actualizar", "Hay una versión nueva: reinicia el juego con ella"],
    pt: ["Instalar", "Não, obrigado", "Atualizar", "Há uma versão nova: reinicie o jogo com ela"],
    ru: ["Установить", "Нет, спасибо", "Обновить", "Готова новая версия: перезапустить игру"],
    vi: ["Cài đặt", "Không, cảm ơn", "Cập nhật", "Đã có phiên bản mới: khởi động lại trò chơi"],
    ms: ["Pasang", "Tidak, terima kasih", "Kemas kini", "Versi baharu sudah sedia: mulakan semula permainan"],
    id: ["Pasang", "Tidak, terima kasih", "Perbarui", "Versi baru sudah siap: mulai ulang game"],
  };

  const hooks = {
    build: () => Promise.resolve(""),
    offline: () => Promise.resolve(false),
    updateReady: () => false,
    installOffered: () => false,
  };
  window.purloPwa = hooks;

  // --- The buttons beside the game -------------------------------------------------

  function button(id) {
    const b = document.createElement("button");
    b.type = "button";
    b.id = id;
    b.hidden = true;
    return b;
  }
  const installButton = button("purlo-install");
  const noInstallButton = button("purlo-install-no");
  const updateButton = button("purlo-update");
  noInstallButton.className = "purlo-quiet";

  function place() {
    const controls = document.getElementById("purlo-controls") || document.body;
    for (const b of [updateButton, installButton, noInstallButton]) controls.appendChild(b);
  }

  function showWords() {
    let code = "en";
    try {
      if (window.Module && Module._purlo_language) code = Module.UTF8ToString(Module._purlo_language());
    } catch (e) {}
    const [install, no, update, updateTitle] = WORDS[code] || WORDS.en;
    installButton.textContent = install;
    noInstallButton.textContent = "\u00d7";
    noInstallButton.title = no;
    noInstallButton.setAttribute("aria-label", no);
    updateButton.textContent = update;
    updateButton.title = updateTitle;
  }

  // --- Installing ---------------------------------------------------------------------

  let installEvent = null;

  function declined() {
    try {
      return localStorage.getItem(DECLINED_KEY) === "1";
    } catch (e) {
      return false;
    }
  }

  function decline() {
    try {
      localStorage.setItem(DECLINED_KEY, "1");
    } catch (e) {}
    hideInstall();
  }

  function hideInstall() {
    installEvent = null;
    installButton.hidden = noInstallButton.hidden = true;
  }

  function standalone() {
    return (
      window.matchMedia("(display-mode: standalone)").matches ||
      window.matchMedia("(display-mode: fullscreen)").matches ||
      navigator.standalone === true
    );
  }

  window.addEventListener("beforeinstallprompt", (event) => {
    // The browser's own mini bar is held back: the button beside the game asks instead.
    event.preventDefault();
    if (declined() || standalone()) return;
    installEvent = event;
    showInstall();
  });

  // One offer at a time beside the game: a new version waiting goes first.
  function showInstall() {
    installButton.hidden = noInstallButton.hidden = !installEvent || !updateButton.hidden;
  }
  window.addEventListener("appinstalled", hideInstall);

  installButton.addEventListener("click", async () => {
    const event = installEvent;
    if (!event) return hideInstall();
    hideInstall();
    try {
      await event.prompt();
      const choice = await event.userChoice;
      if (choice && choice.outcome === "dismissed") decline();
    } catch (e) {
      console.warn("purlo: the browser did not offer installing: " + e);
    }
  });
  noInstallButton.addEventListener("click", decline);
  hooks.installOffered = () => !!installEvent;

  // --- The offline copy and its updates ---------------------------------------------

  function start() {
    place();
    // The words follow the game's language once the game has started.
    showWords();
    if (window.purlo && window.purlo.ready) window.purlo.ready.then(showWords, showWords);
  }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();

  if (!("serviceWorker" in navigator)) return; // no worker (a page not on https): plays online
  const sw = navigator.serviceWorker;

  // Whether the player has touched the game on this page: until then a
  // restart into a new build interrupts nothing.
  let touched = false;
  for (const type of ["pointerdown", "keydown", "touchstart"])
    window.addEventListener(type, () => (touched = true), { capture: true, passive: true });

  let waiting = null;
  let restarting = false;

  // Asks a worker something; its answer comes back as a message to this page.
  function ask(worker, body, reply) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => done(null), 3000);
      function done(answer) {
        clearTimeout(timer);
        sw.removeEventListener("message", listen);
        resolve(answer);
      }
      function listen(e) {
        if (e.data && e.data.type === reply) done(e.data);
      }
      sw.addEventListener("message", listen);
      worker.postMessage(body);
    });
  }

  hooks.build = async () => {
    const worker = sw.controller;
    if (!worker) return "";
    const answer = await ask(worker, { type: "build" }, "build");
    return answer ? answer.build : "";
  };

  // Saves are written through as the game makes them; wait for the last one.
  function savesSettled() {
    return new Promise((resolve) => {
      const started = performance.now();
      (function check() {
        const stats = window.purlo && window.purlo.saveStats ? window.purlo.saveStats() : null;
        if (!stats || stats.pending === 0 || performance.now() - started > 5000) return resolve();
        setTimeout(check, 20);
      })();
    });
  }

  sw.addEventListener("controllerchange", async () => {
    if (!restarting) return;
    await savesSettled();
    location.reload();
  });

  function takeOver(worker, alone) {
    restarting = true;
    worker.postMessage({ type: "take-over", alone });
  }

  // Another tab of the game is open: a start is not the moment after all.
  sw.addEventListener("message", (e) => {
    if (e.data && e.data.type === "busy") {
      restarting = false;
      offerUpdate();
    }
  });

  function offerUpdate() {
    updateButton.hidden = false;
    showInstall();
  }
  updateButton.addEventListener("click", () => {
    if (waiting) takeOver(waiting, false);
  });
  hooks.updateReady = () => !updateButton.hidden;

  function newBuildReady(worker) {
    if (!sw.controller) return; // the first install: this page is the build
    waiting = worker;
    if (!touched) takeOver(worker, true);
    else offerUpdate();
  }

  function watch(reg) {
    if (reg.waiting) newBuildReady(reg.waiting);
    reg.addEventListener("updatefound", () => {
      const worker = reg.installing;
      if (!worker) return;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") newBuildReady(worker);
      });
    });
    // A game kept open for days still hears of new builds: when it comes
    // back to the front, and every hour.
    const check = () => reg.update().catch(() => {});
    document.addEventListener("visibilitychange", () => document.hidden || check());
    setInterval(check, UPDATE_EVERY_MS);
  }

  // Registered once the game shows its first frame: on a first visit the
  // worker then keeps the files the page has just loaded instead of
  // downloading them a second time alongside it.
  const started = window.purlo && window.purlo.ready ? window.purlo.ready : Promise.resolve();
  const registered = started
    .catch(() => {})
    .then(() => sw.register("sw.js", { updateViaCache: "none" }))
    .then((reg) => {
      watch(reg);
      return reg;
    })
    .catch((e) => {
      console.warn("purlo: no offline copy (" + e + ")");
      return null;
    });

  hooks.offline = async () => {
    const reg = await registered;
    if (!reg) return false;
    await sw.ready;
    return true;
  };
})();
