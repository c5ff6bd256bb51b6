#pragma once

#include <openssl/crypto.h>

#include <QByteArray>

// A PIN or a password: held only as long as one signing run needs it, never
// copied, and overwritten when it goes.
class Secret {
public:
    Secret() = default;
    explicit Secret(QByteArray&& bytes)
        : m_bytes(std::move(bytes)) {
        m_bytes.detach();
    }
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    Secret(Secret&& other) noexcept
        : m_bytes(std::move(other.m_bytes)) {}
    Secret& operator=(Secret&& other) noexcept {
        if (this != &other) {
            wipe();
            m_bytes = std::move(other.m_bytes);
        }
        return *this;
    }
    ~Secret() { wipe(); }

    // Null-terminated, for the libraries that want a C string.
    const char* data() const { return m_bytes.constData(); }
    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }

    void wipe() {
        if (!m_bytes.isEmpty())
            OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size()));
        m_bytes.clear();
    }

private:
    QByteArray m_bytes;
};
