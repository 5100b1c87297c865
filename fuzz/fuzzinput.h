#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The texts a fuzz input stands for. Widgets get their text as QString from
// the clipboard, the host or a settings file, whatever its encoding was:
// reading the bytes as UTF-8 covers what programs usually write, reading them
// as UTF-16 reaches every QString, unpaired surrogates included.
struct FuzzInput
{
    QString utf8;
    QString utf16;

    FuzzInput(const uint8_t *data, size_t size)
        : utf8(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size)))
        , utf16(static_cast<int>(size / 2), Qt::Uninitialized)
    {
        // Copied rather than cast: the fuzzer's buffer need not be aligned
        // for 16-bit reads.
        if (!utf16.isEmpty())
            std::memcpy(utf16.data(), data, static_cast<size_t>(utf16.size()) * sizeof(QChar));
    }
};

// A broken expectation is a finding like a sanitizer report: stop here so
// libFuzzer saves the input.
#define FUZZ_EXPECT(condition)                                                                                     \
    do {                                                                                                           \
        if (!(condition))                                                                                          \
            __builtin_trap();                                                                                      \
    } while (false)
