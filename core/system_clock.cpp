#include "core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace vexlo {

int32_t SystemClock::now() {
    return static_cast<int32_t>(std::time(nullptr));
}

void SystemClock::waitForNextSecond() {
    const int32_t start = now();
    while (now() == start) {
        // Sleep to just past the next whole second of the system clock.
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        const auto intoSecond = since - std::chrono::duration_cast<std::chrono::seconds>(since);
        std::this_thread::sleep_for(std::chrono::seconds(1) - intoSecond +
                                    std::chrono::milliseconds(1));
    }
}

} // namespace vexlo
