#pragma once

// Marks a hot function to be compiled twice, for processors with AVX2 and FMA and for any
// x86-64 processor; the program picks one when it starts. GCC only: clang does not clone
// templates, and other processors have one build.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define KESA_CLONED_FOR_AVX2 __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define KESA_CLONED_FOR_AVX2
#endif
