#pragma once

#include <string>
#include <string_view>

#include <jni.h>

// Texts cross as UTF-16, because JNI's own "UTF" is a dialect that garbles emoji and aborts on a bad byte.
// What is not valid on one side arrives as U+FFFD on the other.
namespace tunorra {

// A null string reads as empty.
std::string fromJavaString(JNIEnv* env, jstring text);
// A local reference; null, with an exception pending, when Java is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view text);

} // namespace tunorra
