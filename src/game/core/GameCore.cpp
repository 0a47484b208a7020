// The rules begin with the core services; this unit keeps the library non-empty until then.
namespace kav {
int GameCoreVersion() { return 1; }
}  // namespace kav
