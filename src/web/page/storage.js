// The player's data folder (web::kDataFolder, PageStorage.h) is mounted on IndexedDB and loaded
// before the program starts: the game then starts on the last settled turn whose write had
// completed. A run dependency holds main() back until the stored copy is in memory.
Module.preRun = [].concat(Module.preRun || [], () => {
  const folder = '/vorrel-data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('vorrel-data');
  FS.syncfs(true, (err) => {
    if (err) console.warn('storage: the saved data could not be read:', err);
    removeRunDependency('vorrel-data');
  });
});
