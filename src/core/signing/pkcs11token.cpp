/*
 * Reaches smart cards through a PKCS#11 module loaded with libp11. load opens the module and lists
 * its slots once; tokens and select read that list, and open logs in and returns a key. A shared
 * Pkcs11Context owns the libp11 context and the slot list, and every Pkcs11Key holds a share of
 * it, so the module is unloaded only after the module object and all its keys are gone. Checks
 * that need no PIN run in select and problemBefore before open calls PKCS11_login.
 */
#include "core/signing/pkcs11token.h"

#include "core/signing/opensslptr.h"

#include <libp11.h>
#include <openssl/err.h>

#include <QFileInfo>

namespace {

// The PKCS#11 return values a login can end with (libp11 passes them on as
// the reason of its error).
constexpr unsigned long PinIncorrect = 0xA0;
constexpr unsigned long PinInvalid = 0xA1;
constexpr unsigned long PinLengthRange = 0xA2;
constexpr unsigned long PinLocked = 0xA4;

const QString NoToken = QStringLiteral(
    "Nessun dispositivo di firma trovato: inserire la smart card o il token e riprovare.");
const QString NoCertificate = QStringLiteral(
    "Sul dispositivo di firma non c'è nessun certificato con la sua chiave privata.");

QString text(const char* value) {
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

QByteArray idOf(const PKCS11_CERT& certificate) {
    return QByteArray(reinterpret_cast<const char*>(certificate.id), qsizetype(certificate.id_len));
}

// The reason PKCS#11 gave for the last failure, 0 when none.
unsigned long lastReason() {
    // ERR_get_error pops the oldest error first, so the loop drains the whole OpenSSL queue and
    // keeps the reason of the most recent error.
    unsigned long reason = 0;
    while (const unsigned long error = ERR_get_error())
        reason = ERR_GET_REASON(error);
    return reason;
}

} // namespace

struct Pkcs11Context {
    PKCS11_CTX* context = PKCS11_CTX_new();
    bool loaded = false;
    PKCS11_SLOT* slotList = nullptr;
    unsigned int slotCount = 0;

    Pkcs11Context() = default;
    Pkcs11Context(const Pkcs11Context&) = delete;
    Pkcs11Context& operator=(const Pkcs11Context&) = delete;
    // Releases in reverse order of acquisition: the slot list, then the loaded module, then the
    // context. Each step runs only if it was reached, so a context whose load failed is still
    // freed.
    ~Pkcs11Context() {
        if (slotList)
            PKCS11_release_all_slots(context, slotList, slotCount);
        if (loaded)
            PKCS11_CTX_unload(context);
        PKCS11_CTX_free(context);
    }

    // The signers' certificates of a token: the authorities' ones it may
    // carry are left out.
    QList<std::pair<PKCS11_CERT*, CertificateInfo>> signers(PKCS11_TOKEN* token) const {
        PKCS11_CERT* certificates = nullptr;
        unsigned int count = 0;
        QList<std::pair<PKCS11_CERT*, CertificateInfo>> found;
        // A failed enumeration reads as a token with no signers. Its error is cleared so it cannot
        // surface in a later lastReason.
        if (PKCS11_enumerate_certs(token, &certificates, &count) != 0) {
            ERR_clear_error();
            return found;
        }
        for (unsigned int i = 0; i < count; ++i) {
            CertificateInfo info = describeCertificate(certificates[i].x509);
            if (!certificates[i].x509 || info.authority)
                continue;
            info.id = idOf(certificates[i]);
            info.label = text(certificates[i].label);
            found.append({&certificates[i], info});
        }
        // stable_sort moves certificates with non-repudiation ahead of the rest and keeps the
        // token's order within each group. select tries certificates in this order.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.second.nonRepudiation && !b.second.nonRepudiation;
        });
        return found;
    }
};

namespace {

class Pkcs11Key final : public SigningKey {
public:
    Pkcs11Key(std::shared_ptr<Pkcs11Context> context, PKCS11_SLOT* slot, EvpPkeyPtr key,
              X509Ptr certificate)
        : m_context(std::move(context))
        , m_slot(slot)
        , m_key(std::move(key))
        , m_certificate(std::move(certificate)) {}
    // The private key is freed while the session is still logged in, and then the slot is logged
    // out. m_context, declared first, is destroyed last, so the module outlives both.
    ~Pkcs11Key() override {
        m_key.reset();
        PKCS11_logout(m_slot);
    }

    X509* certificate() const override { return m_certificate.get(); }
    EVP_PKEY* privateKey() const override { return m_key.get(); }

private:
    std::shared_ptr<Pkcs11Context> m_context; // first in, last out
    PKCS11_SLOT* m_slot;
    EvpPkeyPtr m_key;
    X509Ptr m_certificate;
};

// Reads the token's PIN-counter flags, most serious first. A null token, as when the slots could
// not be read again, gives the plain message.
QString wrongPin(const PKCS11_TOKEN* token) {
    if (token && token->userPinLocked)
        return QStringLiteral("PIN errato: il dispositivo di firma è ora bloccato.");
    if (token && token->userPinFinalTry)
        return QStringLiteral("PIN errato: resta un solo tentativo prima del blocco del "
                              "dispositivo di firma.");
    if (token && token->userPinCountLow)
        return QStringLiteral("PIN errato: restano pochi tentativi prima del blocco del "
                              "dispositivo di firma.");
    return QStringLiteral("PIN errato.");
}

} // namespace

Pkcs11Module::Pkcs11Module(std::shared_ptr<Pkcs11Context> context)
    : m_context(std::move(context)) {}

Pkcs11Module::~Pkcs11Module() = default;

std::unique_ptr<Pkcs11Module> Pkcs11Module::load(const QString& path, QString* error) {
    auto context = std::make_shared<Pkcs11Context>();
    const QString name = QFileInfo(path).fileName();
    // An empty path, a missing file or a failed load all give the same message and a null result.
    // The queue is cleared so that nothing carries over into a later error.
    if (!context->context || path.isEmpty() || !QFileInfo(path).isFile() ||
        PKCS11_CTX_load(context->context, QFile::encodeName(path).constData()) != 0) {
        ERR_clear_error();
        if (error)
            *error = QStringLiteral("Il modulo PKCS#11 \"%1\" non si carica: indicare quello "
                                    "fornito con la smart card.")
                         .arg(path.isEmpty() ? name : path);
        return nullptr;
    }
    context->loaded = true;
    // A module whose slots cannot be listed still loads, with no slots, so tokens() is empty and
    // select reports NoToken.
    if (PKCS11_enumerate_slots(context->context, &context->slotList, &context->slotCount) != 0) {
        ERR_clear_error();
        context->slotList = nullptr;
        context->slotCount = 0;
    }
    return std::unique_ptr<Pkcs11Module>(new Pkcs11Module(std::move(context)));
}

QList<TokenInfo> Pkcs11Module::tokens() const {
    QList<TokenInfo> found;
    for (unsigned int i = 0; i < m_context->slotCount; ++i) {
        PKCS11_TOKEN* token = m_context->slotList[i].token;
        if (!token || !token->initialized)
            continue;
        TokenInfo info{text(token->label), text(token->manufacturer), text(token->model), {}};
        for (const auto& [certificate, certificateInfo] : m_context->signers(token))
            info.certificates << certificateInfo;
        found << info;
    }
    return found;
}

Pkcs11Module::Selection Pkcs11Module::select(const QString& tokenLabel,
                                             const QString& certificateId,
                                             const QDateTime& now) const {
    PKCS11_SLOT* slot = nullptr;
    QList<std::pair<PKCS11_CERT*, CertificateInfo>> signers;
    bool anyToken = false;
    // With a label, the first token carrying that label is chosen even if it has no signers, and
    // the message below then reports the missing certificate. Without a label, the first token
    // carrying any signer is chosen. The loop ends as soon as a slot is set.
    for (unsigned int i = 0; i < m_context->slotCount && !slot; ++i) {
        PKCS11_TOKEN* token = m_context->slotList[i].token;
        if (!token || !token->initialized)
            continue;
        anyToken = true;
        if (!tokenLabel.isEmpty() && text(token->label) != tokenLabel)
            continue;
        signers = m_context->signers(token);
        if (!tokenLabel.isEmpty() || !signers.isEmpty())
            slot = &m_context->slotList[i];
    }
    if (!anyToken)
        return {nullptr, nullptr, NoToken};
    if (!slot && !tokenLabel.isEmpty())
        return {nullptr, nullptr,
                QStringLiteral("Il dispositivo di firma \"%1\" non è collegato.").arg(tokenLabel)};
    if (signers.isEmpty())
        return {nullptr, nullptr, NoCertificate};

    QString problem;
    // certificateId matches the hex id in either case (for example "0A1B" for id bytes 0x0a 0x1b)
    // or matches the label exactly; an empty id matches every signer. The first match valid at
    // `now` wins; otherwise problem keeps the validity reason of the last match tried.
    for (const auto& [certificate, info] : signers) {
        if (!certificateId.isEmpty() &&
            certificateId.compare(hexId(info.id), Qt::CaseInsensitive) != 0 &&
            certificateId != info.label)
            continue;
        problem = validityProblem(info, now);
        if (problem.isEmpty())
            return {slot, certificate, {}};
    }
    if (problem.isEmpty())
        problem = QStringLiteral("Sul dispositivo di firma non c'è il certificato \"%1\".")
                      .arg(certificateId);
    return {nullptr, nullptr, problem};
}

QString Pkcs11Module::problemBefore(const QString& tokenLabel, const QString& certificateId,
                                    const QDateTime& now) const {
    const Selection selection = select(tokenLabel, certificateId, now);
    // slot is set whenever error is empty, so its locked flag can be read. This is the only check
    // problemBefore adds to select.
    if (selection.error.isEmpty() && selection.slot->token->userPinLocked)
        return QStringLiteral("Il dispositivo di firma è bloccato: troppi PIN errati.");
    return selection.error;
}

OpenedKey Pkcs11Module::open(const QString& tokenLabel, const QString& certificateId,
                             const Secret& pin, const QDateTime& now) {
    if (const QString problem = problemBefore(tokenLabel, certificateId, now); !problem.isEmpty())
        return {nullptr, problem};
    // problemBefore keeps only the message, so select runs again here to get the slot and the
    // certificate.
    const Selection selection = select(tokenLabel, certificateId, now);
    PKCS11_SLOT* slot = selection.slot;
    PKCS11_CERT* chosen = selection.certificate;
    // The queue is emptied first so that lastReason sees only errors from this login.
    ERR_clear_error();
    // The second argument, 0, logs in as the normal user rather than the security officer.
    if (PKCS11_login(slot, 0, pin.data()) != 0) {
        const unsigned long reason = lastReason();
        if (reason == PinLocked)
            return {nullptr,
                    QStringLiteral("Il dispositivo di firma è bloccato: troppi PIN errati.")};
        // Any reason other than the three PIN ones, including 0 when nothing was queued, is taken
        // as a card that was removed or does not answer.
        if (reason != PinIncorrect && reason != PinInvalid && reason != PinLengthRange)
            return {nullptr,
                    QStringLiteral("Accesso al dispositivo di firma non riuscito: la smart card "
                                   "è stata tolta o non risponde.")};
        // The token counts the tries: read its flags again to tell how many
        // are left.
        // A fresh list, read for this alone: the one in use keeps its slots.
        const qsizetype index = slot - m_context->slotList;
        // The chosen slot's position in the list in use is read at the same position in the new
        // list; past its count, the plain message is given. The new list is released before
        // returning.
        PKCS11_SLOT* fresh = nullptr;
        unsigned int count = 0;
        if (PKCS11_enumerate_slots(m_context->context, &fresh, &count) == 0) {
            const QString message =
                wrongPin(index < qsizetype(count) ? fresh[index].token : nullptr);
            PKCS11_release_all_slots(m_context->context, fresh, count);
            return {nullptr, message};
        }
        ERR_clear_error();
        return {nullptr, wrongPin(nullptr)};
    }
    // The key paired with the chosen certificate. When there is none, or it cannot be read, the
    // session is logged out before the error is reported.
    PKCS11_KEY* key = PKCS11_find_key(chosen);
    EvpPkeyPtr privateKey(key ? PKCS11_get_private_key(key) : nullptr);
    if (!privateKey) {
        ERR_clear_error();
        PKCS11_logout(slot);
        return {nullptr, NoCertificate};
    }
    // The key gets its own duplicate of the certificate and a share of the context, which keeps
    // the module loaded.
    return {std::make_unique<Pkcs11Key>(m_context, slot, std::move(privateKey),
                                        X509Ptr(X509_dup(chosen->x509))),
            {}};
}

QString defaultPkcs11Module() {
    // Returns the first of these paths that exists as a file, tried in this order.
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/opensc-pkcs11.so",
                             "/usr/lib/aarch64-linux-gnu/opensc-pkcs11.so",
                             "/usr/lib/opensc-pkcs11.so", "/usr/lib64/opensc-pkcs11.so"})
        if (QFileInfo(QString::fromLatin1(path)).isFile())
            return QString::fromLatin1(path);
    return {};
}

QString hexId(const QByteArray& id) {
    return QString::fromLatin1(id.toHex());
}
