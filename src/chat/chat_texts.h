#pragma once

namespace tarvelo {

// The chat window's own texts.
inline constexpr char kConnectingText[] = "正在连接通讯服务器.......";
inline constexpr char kConnectedText[] = "服务器连接正常.......";
// After a reconnection the status has one dot fewer.
inline constexpr char kReconnectedText[] = "服务器连接正常......";
inline constexpr char kReconnectingText[] = "服务器连接失败,正在重连.......";
inline constexpr char kOverloadedText[] =
    "亲,服务器可能超负荷了,获取房间列表失败,试试右下角的手动刷新吧！";
inline constexpr char kRemovedText[] = "对不起,你已被管理员T出房间!";
inline constexpr char kEnteringPrefix[] = "正在进入 ";
inline constexpr char kEnteringSuffix[] = " ,请稍等,正在向服务器发送请求.....\r\n\r\n";
inline constexpr char kCooldownText[] = "系统提醒：亲，你发言有点快了，歇会吧!\r\n\r\n";
inline constexpr char kSendFailedText[] = "信息发送失败,请重试,或检查网络是否断开!\r\n\r\n";
inline constexpr char kChatLineEnd[] = "\r\n\r\n";
// The room whose list the client asks for.
inline constexpr char kLobbyRoom[] = "广场";

}  // namespace tarvelo
