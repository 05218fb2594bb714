#include "shell/bridge.hpp"

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "lib/command_table.hpp"
#include "lib/json.hpp"
#include "shell/app_uri.hpp"

namespace kovra {

namespace {

// Defined before any script of the page runs. The reply handler rejects with an Error; the
// page is promised the failure text itself.
constexpr const char* kPageSideScript = R"JS((() => {
  const channel = window.webkit.messageHandlers.kovra;
  const invoke = async (cmd, args) => {
    try {
      return await channel.postMessage({ cmd, args: args === undefined ? {} : args });
    } catch (error) {
      throw error instanceof Error ? error.message : String(error);
    }
  };
  Object.defineProperty(window, 'kovraHost', { value: Object.freeze({ invoke }) });
})();)JS";

constexpr const char* kHandlerName = "kovra";
// Answered without running anything: the floor the bridge's cost is measured against.
constexpr const char* kPingCommand = "__ping";

struct ReplyDeleter {
  void operator()(WebKitScriptMessageReply* reply) const {
    webkit_script_message_reply_unref(reply);
  }
};
using ReplyRef = std::unique_ptr<WebKitScriptMessageReply, ReplyDeleter>;

struct ObjectDeleter {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using ContextRef = std::unique_ptr<JSCContext, ObjectDeleter>;

struct GFreeDeleter {
  void operator()(char* text) const { g_free(text); }
};
using GText = std::unique_ptr<char, GFreeDeleter>;

void replyError(WebKitScriptMessageReply* reply, const std::string& text) {
  webkit_script_message_reply_return_error_message(reply, text.c_str());
}

void replyOutcome(WebKitScriptMessageReply* reply, JSCContext* context, const Outcome& outcome) {
  if (!outcome.isOk()) return replyError(reply, outcome.error());
  const std::string json = outcome.value().dump(-1, ' ', false, Json::error_handler_t::replace);
  JSCValue* value = jsc_value_new_from_json(context, json.c_str());
  if (!value) {
    jsc_context_clear_exception(context);
    return replyError(reply, "the host's answer could not be read back as JSON");
  }
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

// A worker command's answer, carried back to the main thread.
struct LateReply {
  ReplyRef reply;
  ContextRef context;
  Outcome outcome = Outcome::ok();
};

gboolean deliverLateReply(gpointer data) {
  auto* late = static_cast<LateReply*>(data);
  replyOutcome(late->reply.get(), late->context.get(), late->outcome);
  return G_SOURCE_REMOVE;
}

void freeLateReply(gpointer data) {
  delete static_cast<LateReply*>(data);
}

// The message is `{cmd, args}`; args must be a JSON object.
std::variant<std::pair<std::string, Json>, std::string> readRequest(JSCValue* message) {
  if (!jsc_value_is_object(message)) return std::string("invalid request: expected {cmd, args}");
  JSCValue* cmdValue = jsc_value_object_get_property(message, "cmd");
  JSCValue* argsValue = jsc_value_object_get_property(message, "args");
  std::string cmd;
  GText argsJson;
  if (jsc_value_is_string(cmdValue)) cmd = GText(jsc_value_to_string(cmdValue)).get();
  if (!jsc_value_is_undefined(argsValue)) argsJson = GText(jsc_value_to_json(argsValue, 0));
  jsc_context_clear_exception(jsc_value_get_context(message));
  g_object_unref(cmdValue);
  g_object_unref(argsValue);

  if (cmd.empty()) return std::string("invalid request: the command name is not a string");
  Json args = argsJson ? Json::parse(argsJson.get(), nullptr, /*allow_exceptions=*/false)
                       : Json(Json::value_t::discarded);
  if (args.is_discarded() || !args.is_object()) {
    return "invalid args `" + cmd + "`: the arguments are not a JSON object";
  }
  return std::pair{std::move(cmd), std::move(args)};
}

}  // namespace

Bridge::Bridge(Host& host, const CommandTable& table) : host_(host), table_(table) {}

void Bridge::attach(WebKitUserContentManager* contentManager, WebKitWebView* view) {
  view_ = view;
  const char* const appPages[] = {"kovra://app/*", nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(kPageSideScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, appPages, nullptr);
  webkit_user_content_manager_add_script(contentManager, script);
  webkit_user_script_unref(script);

  webkit_user_content_manager_register_script_message_handler_with_reply(contentManager,
                                                                         kHandlerName, nullptr);
  g_signal_connect(contentManager, "script-message-with-reply-received::kovra",
                   G_CALLBACK(onMessage), this);
}

gboolean Bridge::onMessage(WebKitUserContentManager*, JSCValue* message,
                           WebKitScriptMessageReply* reply, gpointer self) {
  static_cast<Bridge*>(self)->handle(message, reply);
  return TRUE;
}

void Bridge::handle(JSCValue* message, WebKitScriptMessageReply* reply) {
  // The handler belongs to this one view; what it shows must be the app's own page, never a
  // document that somehow got loaded from elsewhere.
  const char* uri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
  if (!serving_ || !uri || !isAppUri(uri)) {
    return replyError(reply, "the host answers only the application's own page");
  }

  auto request = readRequest(message);
  if (auto* failure = std::get_if<std::string>(&request)) return replyError(reply, *failure);
  auto& [cmd, args] = std::get<std::pair<std::string, Json>>(request);
  JSCContext* context = jsc_value_get_context(message);
  if (cmd == kPingCommand) return replyOutcome(reply, context, Outcome::ok());

  auto prepared = table_.prepare(cmd, args);
  if (auto* failure = std::get_if<std::string>(&prepared)) return replyError(reply, *failure);
  PreparedCall call = std::move(std::get<PreparedCall>(prepared));

  if (call.spec->thread == Thread::UI) return replyOutcome(reply, context, call.run(host_));

  auto late = std::make_unique<LateReply>();
  late->reply.reset(webkit_script_message_reply_ref(reply));
  late->context.reset(JSC_CONTEXT(g_object_ref(context)));
  // std::function needs a copyable task, so the pending reply travels as a shared pointer.
  std::shared_ptr<LateReply> pending(std::move(late));
  workers_.submit([this, call = std::move(call), pending]() mutable {
    pending->outcome = call.run(host_);
    // Only the main thread touches the web view's objects. A source attached to its context,
    // unlike g_main_context_invoke, never runs here instead once the main loop has stopped.
    auto owned = std::make_unique<LateReply>(std::move(*pending));
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, deliverLateReply, owned.release(), freeLateReply);
    g_source_attach(source, g_main_context_default());
    g_source_unref(source);
  });
}

}  // namespace kovra
