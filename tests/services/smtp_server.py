"""A local SMTP server for the mail tests: STARTTLS with the test's certificate, one account.

Usage: smtp_server.py MODE CERT KEY OUT USER PASSWORD
MODE: accept (take every mail), refuse (refuse every recipient), plain (no STARTTLS offered).
Prints the port it listens on (127.0.0.1, chosen by the system), then serves until its standard
input closes. Each taken mail, and each login attempt, is one JSON line appended to OUT.
"""
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult

mode, cert, key, out, user, password = sys.argv[1:7]


def note(record):
    with open(out, "a", encoding="utf-8") as f:
        f.write(json.dumps(record) + "\n")


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if mode == "refuse":
            return "550 5.7.1 Not taken here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        note({
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": [k for k in msg.keys()],
            "from": str(msg.get("From", "")),
            "to": str(msg.get("To", "")),
            "reply_to": str(msg.get("Reply-To", "")),
            "subject": str(msg.get("Subject", "")),
            "charset": msg.get_content_charset(),
            "body": msg.get_content(),
            "tls": session.ssl is not None,
        })
        return "250 Message accepted"


def authenticate(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login == user.encode() and auth_data.password == password.encode()
    note({"login": auth_data.login.decode(errors="replace"), "ok": ok, "tls": session.ssl is not None})
    return AuthResult(success=ok, handled=False)


async def main():
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(cert, key)
    secure = mode != "plain"

    def factory():
        return SMTP(Handler(), hostname="localhost", tls_context=tls if secure else None,
                    require_starttls=secure, authenticator=authenticate, auth_require_tls=secure)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(factory, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.sleep(600)


# The test holds our standard input: when it goes away, so do we.
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
asyncio.run(main())
