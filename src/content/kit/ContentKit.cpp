// The content kit grows here; this unit keeps the library non-empty until then.
namespace kav::content {
int ContentKitVersion() { return 1; }
}  // namespace kav::content
