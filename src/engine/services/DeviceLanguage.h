#pragma once

namespace tunorra {

// The language code of services().locale, from 0 to 23. A language without a code counts as English, 0.
int deviceLanguage();

} // namespace tunorra
