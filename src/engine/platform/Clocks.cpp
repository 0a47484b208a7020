#include "engine/platform/Clocks.hpp"

#include <chrono>
#include <ctime>

namespace kv {

namespace {

std::int64_t UtcTicksNow() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch / 100;
}

// The zone's offset is asked afresh each time, so that a change of summer time shows at once.
std::int64_t LocalTicksNow() {
    std::int64_t utc = UtcTicksNow();
    std::time_t now = static_cast<std::time_t>((utc - kUnixEpochTicks) / 10000000);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return utc;
    return utc + std::int64_t{local.tm_gmtoff} * 10000000;
}

}  // namespace

void InstallSystemClocks(Runtime& rt) {
    rt.clocks().utcTicks = UtcTicksNow;
    rt.clocks().localTicks = LocalTicksNow;
    auto start = std::chrono::steady_clock::now();
    rt.clocks().monotonicSeconds = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

CalendarDate DateOfTicks(std::int64_t ticks) {
    using namespace std::chrono;
    std::int64_t days = (ticks - kUnixEpochTicks) / kTicksPerDay;
    if ((ticks - kUnixEpochTicks) % kTicksPerDay < 0) --days;  // before 1970 the day began earlier
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

}  // namespace kv
