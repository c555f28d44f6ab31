// JavaScript the browser backend links in: the helpers SDL's audio calls
// (emscripten includes them only when some function names them).
mergeInto(LibraryManager.library, {
  purlo_link_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  purlo_link_audio_helpers: function () {},
});
